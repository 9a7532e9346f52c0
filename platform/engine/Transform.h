// Position, rotation and scale of an object, relative to its parent, and the
// ordered list of its children.
//
// Change tracking: every change of the local pose, the scale or the parent
// bumps Version() of the transform and of every transform below it (writing
// the value it already has is no change). A system that mirrors transforms
// (the physics world) can watch one: its observer hears the first change after
// each Acknowledge(), so the system learns what moved without looking at what
// stands still.
//
// A change costs the same however many transforms hang below: Version() is
// read up the parent chain (the latest change stamp on it), and the change
// goes down only into branches that hold a watched transform. A walking
// body's limbs and an animated joint's children are not visited. The
// transforms on those branches note the stamp of each change above them as it
// passes, so their Version() reads no parent: the physics world asks it of
// every body and collider at each step.
//
// The world pose (rotation, scale, matrix and its inverse) is kept with the
// Version() it was made at and made again only once the version moved on: a
// transform read many times a frame, or a parent read by many children, costs
// one product the first time. The cached values are the very numbers the
// chain gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Mathf.h"

class GameObject;
class Transform;

class TransformObserver {
public:
    virtual void TransformChanged(Transform& changed) = 0;

protected:
    ~TransformObserver() = default;
};

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 EulerAngles() const { return Quat::ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quat::Euler(e)); }
    Vector3 LocalEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quat::Euler(e)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);  // one change for both

    Vector3 Forward() const { return Rotation() * Vec3::forward; }
    Vector3 Right() const { return Rotation() * Vec3::right; }
    Vector3 Up() const { return Rotation() * Vec3::up; }
    void SetForward(Vector3 f) { SetRotation(Quat::LookRotation(f)); }

    // Hierarchy. Reparenting keeps the world pose unless told otherwise and
    // re-evaluates the active state of the moved branch.
    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true for itself too

    void LookAt(Vector3 target, Vector3 worldUp = Vec3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vec3::up) { LookAt(target.Position(), worldUp); }
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 delta, Space space = Space::Self);

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // Change tracking (see the top of this file).
    uint64_t Version() const;
    // `key` is the observer's own: it reads it back with ObserverKey() when told of a change.
    void SetObserver(TransformObserver* observer, int key = 0);
    TransformObserver* Observer() const { return observer_; }
    int ObserverKey() const { return observerKey_; }
    void Acknowledge() { reported_ = false; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void ApplyRotation(Quaternion q, Space space);
    glm::mat4 LocalMatrix() const;
    void MarkChanged();  // this transform and its subtree
    void TellObservers(uint64_t stamp);  // of this subtree, for the change just made with this stamp
    void AddWatched(int delta);  // to this transform and those above it
    uint64_t StampAbove() const;  // the latest change stamp of the transforms above, read up the chain
    // The world pose cache: each part is good while its stamp equals Version().
    // Made at the first read, so the many transforms nobody reads (a headless
    // body's limbs) carry only the pointer.
    struct WorldCache {
        // From the engine's slabs (Slabs.h): the poses a frame reads sit side by side.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
        static constexpr uint64_t kNever = ~uint64_t{0};  // no version reads this
        glm::mat4 matrix{1}, inverse{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
        uint64_t matrixAt = kNever, inverseAt = kNever, rotationAt = kNever, scaleAt = kNever;
    };

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t changedAt_ = 0;  // the change clock's reading at this transform's own last change
    TransformObserver* observer_ = nullptr;
    int observerKey_ = 0;
    int watched_ = 0;        // transforms with an observer in this subtree, itself included
    uint64_t heardAt_ = 0;   // while watched_ > 0: the latest change stamp above, noted as it passes
    bool reported_ = false;  // the observer has heard of a change not yet acknowledged
    mutable std::unique_ptr<WorldCache> world_;
    WorldCache& Cache() const;
};
