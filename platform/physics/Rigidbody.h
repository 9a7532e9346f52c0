// A body moved by the physics world. Its colliders are the enabled colliders
// on its object and below it (down to a child with a body of its own).
//
// The fields are read at each physics step: change them at any time. The
// world writes velocity and angularVelocity back after each step, so a value
// written by game code between two steps is the one the next step starts from.
// Forces and torques wait for the next step; a kinematic body ignores them and
// follows its transform (or MovePosition / MoveRotation) instead.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class PhysicsWorld;

enum class ForceMode {
    Force,          // newtons, over the step
    Acceleration,   // m/s², over the step, whatever the mass
    Impulse,        // N·s, at once
    VelocityChange  // m/s, at once, whatever the mass
};

// Axes frozen by the solver, world space. Combine with |.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1 << 1;
inline constexpr int FreezePositionY = 1 << 2;
inline constexpr int FreezePositionZ = 1 << 3;
inline constexpr int FreezeRotationX = 1 << 4;
inline constexpr int FreezeRotationY = 1 << 5;
inline constexpr int FreezeRotationZ = 1 << 6;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping: each step v *= 1 / (1 + drag * step)
    float angularDrag = 0.05f;  // the same for the spin
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 7.0f;  // rad/s

    Vector3 velocity{0};         // m/s
    Vector3 angularVelocity{0};  // rad/s, world axes

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);  // in the body's own axes
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from `position`, falling off linearly to nothing at `radius`
    // (radius 0: the full force at any distance). The push comes from a point
    // `upwardsModifier` below the centre, so bodies are thrown upward too.
    // A body farther than `radius` is not touched.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Where the body will be at the next step: a kinematic body moves there
    // smoothly (pushing what it meets), a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    Vector3 position() const;
    Quaternion rotation() const;
    // The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // A sleeping body stays put until something touches it, a force reaches it or it is woken.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return sleeping_; }

    static void Publish(Publisher<Rigidbody>&);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;  // set while registered
    int32_t slot_ = -1;
    // Waiting for the next step.
    Vector3 force_{0}, torque_{0};     // over the step, N and N·m
    Vector3 angularAcceleration_{0};   // over the step, rad/s²
    Vector3 velocityChange_{0};        // at once, m/s
    Vector3 torqueImpulse_{0};         // at once, N·m·s
    Vector3 angularVelocityChange_{0}; // at once, rad/s
    bool hasMove_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_{0};
    Quaternion moveRotation_{1, 0, 0, 0};
    bool sleeping_ = false;
    int sleepRequest_ = 0;  // 1 sleep, 2 wake
};
