/*
 * Queues what game code asks of a body until the physics world's next step. Force and torque calls
 * add to separate sums by mode, while moves and sleep requests keep only the latest call. Poses
 * are read through the world while the body is registered, and every accepted push also wakes the
 * body.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

void Rigidbody::OnEnable() { gameObject->world().GetModule<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    // A mass of zero or less counts as 1e-4, which keeps the impulse division finite. The mass is
    // read now, so changing it before the step does not rescale what is queued.
    float m = mass > 0 ? mass : 1e-4f;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // Scaled to newtons to share one sum with Force: 3 m/s² on 2 kg adds 6.
        case ForceMode::Acceleration: force_ += force * m; break;
        case ForceMode::Impulse: velocityChange_ += force / m; break;
        case ForceMode::VelocityChange: velocityChange_ += force; break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) return;
    // The world turns torques into spin with the body's inertia.
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: angularAcceleration_ += torque; break;
        case ForceMode::Impulse: torqueImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm starts at position(), so a force applied exactly there adds no torque.
    AddTorque(glm::cross(point - position(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 here = position();
    float distance = Vec3::Distance(here, centre);
    if (radius > 0 && distance > radius) return;
    // Distance is measured from the true centre, not the lowered one: force 100, radius 10,
    // distance 4 gives 0.6, a push of 60.
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vector3 from = centre - Vec3::up * upwardsModifier;
    Vector3 direction = Vec3::Normalized(here - from);
    // A body exactly at the push's source has no direction away from it, so it goes straight up.
    if (direction == Vec3::zero) direction = Vec3::up;
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    hasMove_ = true;
    movePosition_ = p;
    // The half not asked for is filled with the current pose, unless already requested, so the two
    // calls work in either order.
    if (!hasMoveRotation_) moveRotation_ = rotation();
}

void Rigidbody::MoveRotation(Quaternion q) {
    hasMoveRotation_ = true;
    moveRotation_ = glm::normalize(q);
    if (!hasMove_) movePosition_ = position();
}

Vector3 Rigidbody::position() const { return world_ ? world_->BodyPosition(*this) : transform().Position(); }
Quaternion Rigidbody::rotation() const { return world_ ? world_->BodyRotation(*this) : transform().Rotation(); }

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - position());
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    sleepRequest_ = 1;
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    sleepRequest_ = 2;
}

void Rigidbody::Publish(Publisher<Rigidbody>& p) {
    p.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Op("WakeUp", &Rigidbody::WakeUp)
        .Op("Sleep", &Rigidbody::Sleep);
}
