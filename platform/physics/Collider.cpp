/*
 * Enters colliders into the physics world when they are switched on, takes them out when they are
 * switched off, and works out the boxes around them. While a collider is registered, world_ is set
 * and attached_ holds its body; otherwise the body is searched for on demand. Each shape gives a
 * box in its own space, which bounds() carries into world space.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

void Collider::OnEnable() { gameObject->world().GetModule<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (world_) return attached_.get();
    // Not in the simulation: the body it would join.
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* rb = t->gameObject->GetComponent<Rigidbody>(); rb && rb->Enabled()) return rb;
    return nullptr;
}

int Collider::layer() const { return gameObject->layer; }
const std::string& Collider::tag() const { return gameObject->tag; }

Bounds Collider::bounds() const {
    Bounds local = LocalBounds();
    glm::mat4 m = transform().LocalToWorldMatrix();
    // Starts at the transformed centre with no size, so the box grows from the shape itself and
    // not from the world origin.
    Bounds out(Vector3(m * glm::vec4(local.center, 1)), Vector3(0));
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 gives +x, -y, +z. All eight corners are needed,
        // since a rotation can make any of them the outermost.
        Vector3 corner = local.center + Vector3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1) * local.extents;
        out.Encapsulate(Vector3(m * glm::vec4(corner, 1)));
    }
    return out;
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 size(radius * 2);
    int axis = std::clamp(direction, 0, 2);
    // The length is at least the two caps: radius 0.5 with height 0.6 gives 1, a sphere's box.
    size[axis] = std::max(height, radius * 2);
    return {center, size};
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    // Goes up on every call, even for equal data, so a changed meshVersion() means the mesh was
    // set again.
    ++version_;
}

Bounds MeshCollider::LocalBounds() const {
    if (vertices_.empty()) return {};
    Bounds b(vertices_[0], Vector3(0));
    for (Vector3 v : vertices_) b.Encapsulate(v);
    return b;
}

void Collider::Publish(Publisher<Collider>& p) {
    p.Field("isTrigger", &Collider::isTrigger).Field("friction", &Collider::friction).Field("bounciness", &Collider::bounciness);
}

void BoxCollider::Publish(Publisher<BoxCollider>& p) {
    p.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Publish(Publisher<SphereCollider>& p) {
    p.Inherit<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Publish(Publisher<CapsuleCollider>& p) {
    p.Inherit<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

void MeshCollider::Publish(Publisher<MeshCollider>& p) { p.Inherit<Collider>(); }
