// The physics world of a World (world.GetModule<PhysicsWorld>()), on Bullet.
//
// Each fixed step (0.02 s), after the components' FixedUpdate:
//   1. transforms go to the simulation: bodies moved by hand are placed, kinematic
//      bodies and static colliders follow their transforms, fields and forces are applied;
//      only transforms that changed since the last sync are read, so what stands
//      costs nothing (a collider's shape fields, trigger flag and layer are read
//      when it is switched on, at the sync after that, and whenever its transform
//      or a parent's changes);
//   2. the simulation steps;
//   3. dynamic bodies' poses and velocities are written back;
//   4. that step's contacts are delivered.
//
// Contacts. A pair of colliders is in contact while their shapes overlap (a
// trigger) or touch (two solid colliders). At least one side needs a body:
// two static colliders never report; two solid colliders report only when a
// side is a dynamic (non-kinematic) body. A pair with a trigger on either side
// reports OnTrigger*, any other pair OnCollision*. The first step of a contact
// gives Enter, every later step while it lasts Stay, the first step after it
// ends Exit. Each event goes first to the receivers of the collider first
// enabled, then to the other side's; pairs go in the order of their colliders'
// enabling, exits of ended contacts before the step's own events, so the
// same scene and input give the same callbacks, step for step.
// A side's receivers are the enabled components on its collider's object and
// then those on its body's object (when that is another object).
//
// Switching off. A collider disabled, its object deactivated or its body
// changed ends its contacts at once: the other side gets Exit at the next step
// (if it had its Enter); the side switched off gets nothing. Switched on again
// while overlapping, it gets a fresh Enter at the next step, so a hit volume
// re-armed by deactivation hits what it already touches. A destroyed collider's
// contacts end without an Exit (it can no longer be named). A pair ended in the
// middle of a step's delivery gets no more events from that step.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Module.h"
#include "platform/physics/Physics.h"

class CharacterJoint;
class Collider;
class Rigidbody;

class PhysicsWorld : public Module {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;  // for QueryTriggerInteraction::UseGlobal
    bool autoSyncTransforms = false; // true: every query first brings all poses up to date

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // One step of `step` seconds, as the frame loop runs it (sync, step, write back, contacts).
    void Simulate(float step);
    void SyncTransforms();

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    bool RaycastAny(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, QueryHint& hint);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit* hit, Quaternion orientation,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    int ColliderCount() const;
    int BodyCount() const;

    // Called by the components as they switch on and off.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(CharacterJoint& joint);
    void Unregister(CharacterJoint& joint);
    // Poses as of the last step (or the last sync).
    Vector3 BodyPosition(const Rigidbody& body) const;
    Quaternion BodyRotation(const Rigidbody& body) const;

    void FixedStep(float step) override { Simulate(step); }
    void BeginFrame() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
