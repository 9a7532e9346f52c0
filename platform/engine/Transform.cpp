/*
 * Stores local poses and derives world poses from them on demand. Setters write local values and
 * end in MarkChanged, which takes a new stamp from the shared clock and passes it down the watched
 * branches. World getters compare Version() with the stamp of their cached value and rebuild it
 * through the parent when the two differ. World setters convert into the parent's space and go
 * through the same local path, so a write that skips MarkChanged would leave stale caches and
 * unaware observers.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Slabs.h"
#include "platform/engine/World.h"

// Scaling the rotation's columns gives translation * rotation * scale without full matrix
// products: a point is scaled first, then rotated, then moved.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    return m;
}

namespace {
// One clock for every transform: a change stamps the changed transform with
// the next reading, so the latest stamp up a chain goes up with any change on it.
uint64_t changeClock = 0;
}  // namespace

uint64_t Transform::StampAbove() const {
    uint64_t v = 0;
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->changedAt_);
    return v;
}

// A transform on a watched branch hears every change above it (TellObservers),
// so the stamp it noted is the chain's latest; elsewhere the chain is read.
uint64_t Transform::Version() const { return std::max(changedAt_, watched_ > 0 ? heardAt_ : StampAbove()); }

void Transform::MarkChanged() {
    changedAt_ = ++changeClock;
    // Each watched transform is counted in all its ancestors, so a zero here means that nothing
    // below needs the stamp.
    if (watched_ > 0) TellObservers(changedAt_);
}

void Transform::TellObservers(uint64_t stamp) {
    if (observer_ && !reported_) {
        // Set before the callback, so an Acknowledge() made inside it is not overwritten.
        reported_ = true;
        observer_->TransformChanged(*this);
    }
    // Only the branches holding a watched transform are visited, and once those are
    // told the rest of the children hold none: a body's many unwatched parts are not read.
    int below = watched_ - (observer_ ? 1 : 0);
    // With watched_ 3 and an observer here, below starts at 2; a child holding 2 brings it to 0
    // and the remaining children are skipped.
    for (Transform* child : children_) {
        if (below <= 0) break;
        if (child->watched_ <= 0) continue;
        below -= child->watched_;
        child->heardAt_ = stamp;
        child->TellObservers(stamp);
    }
}

void Transform::SetObserver(TransformObserver* observer, int key) {
    bool had = observer_ != nullptr;
    observer_ = observer;
    observerKey_ = key;
    reported_ = false;
    // Swapping one observer for another leaves the counts alone; only gaining or losing one
    // changes them up the chain.
    if (had != (observer != nullptr)) AddWatched(observer ? 1 : -1);
}

void Transform::AddWatched(int delta) {
    for (Transform* t = this; t; t = t->parent_) {
        // Newly on a watched branch: it has heard nothing yet, so it reads the chain once.
        if (t->watched_ <= 0 && t->watched_ + delta > 0) t->heardAt_ = t->StampAbove();
        t->watched_ += delta;
    }
}

void Transform::SetLocalPosition(Vector3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalized before the comparison, so a scaled copy of the current rotation is no change.
    q = glm::normalize(q);
    if (q == localRotation_) return;
    localRotation_ = q;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkChanged();
}

void* Transform::WorldCache::operator new(std::size_t size) { return slabs::Allocate(size); }
void Transform::WorldCache::operator delete(void* p, std::size_t size) { slabs::Free(p, size); }

Transform::WorldCache& Transform::Cache() const {
    if (!world_) world_ = std::make_unique<WorldCache>();
    return *world_;
}

namespace {
// A kept value, made again only when the version moved on from the one it was made at.
template <class T, class Make>
const T& Kept(T& value, uint64_t& madeAt, uint64_t version, Make make) {
    // A value made at version 7 is returned as it is until a change on the chain stamps, say, 9;
    // then it is rebuilt once and marked 9.
    if (madeAt != version) {
        value = make();
        madeAt = version;
    }
    return value;
}
}  // namespace

glm::mat4 Transform::LocalToWorldMatrix() const {
    WorldCache& k = Cache();
    return Kept(k.matrix, k.matrixAt, Version(),
                [&] { return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix(); });
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    WorldCache& k = Cache();
    return Kept(k.inverse, k.inverseAt, Version(), [&] { return glm::inverse(LocalToWorldMatrix()); });
}

Vector3 Transform::Position() const {
    // Uses the parent's matrix, so reading a position does not create a cache for this transform.
    return parent_ ? Vector3(parent_->LocalToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? Vector3(parent_->WorldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

Quaternion Transform::Rotation() const {
    if (!parent_) return localRotation_;
    WorldCache& k = Cache();
    return Kept(k.rotation, k.rotationAt, Version(), [&] { return parent_->Rotation() * localRotation_; });
}

void Transform::SetRotation(Quaternion q) {
    q = glm::normalize(q);
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    q = glm::normalize(q);
    Vector3 local = parent_ ? Vector3(parent_->WorldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    Quaternion localRotation = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
    if (local == localPosition_ && localRotation == localRotation_) return;
    localPosition_ = local;
    localRotation_ = localRotation;
    MarkChanged();
}

Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    WorldCache& k = Cache();
    // Multiplied per axis, so skew from a rotated child under an unevenly scaled parent is not
    // represented.
    return Kept(k.scale, k.scaleAt, Version(), [&] { return parent_->LossyScale() * localScale_; });
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The counts above must drop while parent_ still leads there.
    if (watched_) parent_->AddWatched(-watched_);
    parent_ = nullptr;
    MarkChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless, so this is refused before anything is
    // touched.
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("SetParent: " + gameObject->name + " cannot become a child of its own child " +
                        parent->gameObject->name);
        return;
    }
    // Read before detaching, as the old parent is needed to work out the world pose.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (watched_) parent_->AddWatched(watched_);
    }
    MarkChanged();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent_ ? parent_->LossyScale() : Vector3(1);
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. On an axis where the
        // parent's scale is 0, the world value is stored undivided.
        SetLocalScale(Vector3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                              ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    gameObject->world().RefreshActive(*gameObject);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Debug::LogError("GetChild: " + gameObject->name + " has no child " + std::to_string(index));
        return nullptr;
    }
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so index counts positions among the other siblings: in A, B, C,
    // moving A to 1 gives B, A, C. Very large values mean last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    // "Arm/Hand" looks for Arm among the children, then Hand among Arm's. The first match at each
    // level is final, with no return to a later sibling of the same name. An empty path gives this
    // transform itself.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (Vec3::SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::Rotate(Vector3 eulers, Space space) { ApplyRotation(Quat::Euler(eulers), space); }

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    ApplyRotation(Quat::AngleAxis(degrees, axis), space);
}

void Transform::ApplyRotation(Quaternion q, Space space) {
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // Moving leaves the rotation untouched, so the next line still reads the old one.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::Translate(Vector3 delta, Space space) {
    // A Self delta is rotated but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(LocalToWorldMatrix() * glm::vec4(p, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// The 0 in w drops the translation: vectors are rotated and scaled but, unlike points, not moved.
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(LocalToWorldMatrix() * glm::vec4(v, 0.0f)); }
