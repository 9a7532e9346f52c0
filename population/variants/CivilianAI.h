// The navigation-mesh pedestrian: walks to its destinations on the mesh,
// stands while the player is in its trigger volume, and when the player runs
// into it swaps its animated body for a ragdoll that falls by physics,
// getting up again WakeUpTime seconds after the player's contact ends.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "population/WayPointNavigator.h"

class Animator;
class NavMeshAgent;

class CivilianAI : public Component, public NavigatedPedestrian {
public:
    Ref<NavMeshAgent> AIAgent;  // its own, taken when created
    Vector3 Destination{0};
    bool ReachedDestination = false;
    Ref<Animator> AnimationController;
    float StopDistance = 1;
    float RotationSpeed = 240;
    bool HurdleAhead = false;          // the player stands in its way
    bool AggressiveBehaviour = false;  // not read
    Ref<GameObject> CharacterModel;    // the animated body
    Ref<GameObject> RagDoll;           // a ragdoll with the same bones
    bool StillCollision = false;       // the player's contact goes on
    bool Hit = false;                  // down as a ragdoll
    float WakeUpTime = 3;              // seconds after the contact ends

    // NavigatedPedestrian: the route follower's calls.
    void SetDestination(Vector3 destination) override;
    bool HasReachedDestination() const override { return ReachedDestination; }

    // Copies the pose to the ragdoll and switches to it; the ragdoll's bodies
    // take the velocity of the bump that felled it.
    void ToggleHit();
    void GetUpFromHit();
    // Each child bone of `source` gives its world pose to `destination`'s child
    // at the same index, down the whole hierarchy, and each ragdoll body takes
    // `velocity`. Children counts that differ are refused with a log line.
    static void CopyTransformData(Transform& source, Transform& destination, Vector3 velocity);

    static void Publish(Publisher<CivilianAI>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void EnableAgent(bool state);
    bool getUpPending_ = false;  // GetUpFromHit is scheduled
    Vector3 bump_{0};            // the player's velocity against it as it fell
    bool destinationSent_ = false;
    Vector3 sentDestination_{0};
};
