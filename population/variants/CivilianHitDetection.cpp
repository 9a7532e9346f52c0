/*
 * Freezes a pedestrian when the player collides with this object, and thaws it two seconds later
 * through a scheduled RestoreFromHit. Both halves act on the object that carries the detector,
 * which need not be the one this component sits on; hit parts that share a detector share its
 * mark. Animator, CivilianAI and NavMeshAgent are looked up afresh at both ends, and an absent one
 * is skipped.
 */
#include "population/variants/CivilianHitDetection.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collision.h"
#include "population/variants/CivilianAI.h"

void CivilianHitDetection::OnCollisionEnter(const Collision& collision) {
    HitDetectorCivilian* detector = hitDetector.get();
    if (!detector || detector->ColliderMutex) return;
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    detector->ColliderMutex = true;
    GameObject& frozen = *detector->gameObject;
    if (auto* animator = frozen.GetComponent<Animator>()) animator->SetEnabled(false);
    if (auto* walker = frozen.GetComponent<CivilianAI>()) walker->SetEnabled(false);
    if (auto* agent = frozen.GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    Invoke("RestoreFromHit", 2);
}

void CivilianHitDetection::RestoreFromHit() {
    HitDetectorCivilian* detector = hitDetector.get();
    if (!detector) return;
    GameObject& frozen = *detector->gameObject;
    if (auto* animator = frozen.GetComponent<Animator>()) animator->SetEnabled(true);
    // The walking comes back too (the freeze is a pause, not the end of it);
    // a pedestrian still down or blocked by the player keeps its agent off.
    auto* walker = frozen.GetComponent<CivilianAI>();
    // Enabling runs CivilianAI::OnEnable, which forgets the old contact and the sent destination,
    // so the path is planned again.
    if (walker) walker->SetEnabled(true);
    // CivilianAI gives the agent back in the other cases: GetUpFromHit after a fall, OnTriggerExit
    // when the player leaves.
    if (auto* agent = frozen.GetComponent<NavMeshAgent>(); agent && (!walker || (!walker->Hit && !walker->HurdleAhead)))
        agent->SetEnabled(true);
}

void CivilianHitDetection::Publish(Publisher<CivilianHitDetection>& p) {
    p.Op("RestoreFromHit", &CivilianHitDetection::RestoreFromHit);
}

void HitDetectorTest::OnCollisionEnter(const Collision&) { Debug::Log("COLLISION DETECTED SPINE COLLIDER"); }
