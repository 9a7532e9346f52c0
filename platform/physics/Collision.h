// What a collision callback receives. The references are weak: a copy kept
// past the callback reads empty once its target is destroyed.
#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

class Rigidbody;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};  // points from the other collider toward this one
    float separation = 0;  // negative while overlapping
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // its body, if any
    Ref<GameObject> gameObject;  // its body's object when it has a body, else its own object
    std::vector<ContactPoint> contacts;
    // This side's velocity minus the other's, as they were before the step.
    Vector3 relativeVelocity{0};
    Vector3 impulse{0};  // the total impulse the step applied to this side

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[index]; }
    Transform* transform() const { return gameObject ? &gameObject->transform : nullptr; }
};
