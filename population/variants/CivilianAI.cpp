#include "population/variants/CivilianAI.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool IsPlayer(const Collision& collision) { return collision.gameObject && collision.gameObject->CompareTag("Player"); }

template <class T>
void Enable(GameObject& object, bool state) {
    if (auto* part = object.GetComponent<T>()) part->SetEnabled(state);
}
}  // namespace

void CivilianAI::Awake() {
    AIAgent = GetComponent<NavMeshAgent>();
    if (!AnimationController) AnimationController = GetComponent<Animator>();
}

void CivilianAI::OnEnable() {
    // Contacts that go on are told again by the next step; one that ended
    // while this was switched off must not keep the ragdoll down.
    StillCollision = false;
    destinationSent_ = false;
}

void CivilianAI::SetDestination(Vector3 destination) {
    Destination = destination;
    ReachedDestination = false;
}

void CivilianAI::Update() {
    Vector3 position = transform().Position();
    if (position != Destination && !HurdleAhead) {
        Vector3 apart = Destination - position;
        apart.y = 0;
        if (Vec3::Magnitude(apart) >= StopDistance) {
            ReachedDestination = false;
            // A switched-off agent (down, or the player in the way) takes no
            // destination; the path is planned once for each new one.
            NavMeshAgent* agent = AIAgent.get();
            if (agent && agent->IsActiveAndEnabled() &&
                (!destinationSent_ || sentDestination_ != Destination || !agent->hasPath())) {
                destinationSent_ = agent->SetDestination(Destination);
                sentDestination_ = Destination;
            }
        } else {
            ReachedDestination = true;
        }
    }
    // Down and the contact over: the get-up is scheduled once, not every frame.
    if (Hit && !StillCollision && !getUpPending_) {
        getUpPending_ = true;
        Invoke("GetUpFromHit", WakeUpTime);
    }
}

void CivilianAI::OnTriggerEnter(Collider& other) {
    if (!other.gameObject->CompareTag("Player")) return;
    HurdleAhead = true;
    if (Animator* animator = AnimationController.get()) animator->SetTrigger("Idle");
    EnableAgent(false);
}

void CivilianAI::OnTriggerExit(Collider& other) {
    if (!other.gameObject->CompareTag("Player")) return;
    HurdleAhead = false;
    if (Animator* animator = AnimationController.get()) animator->SetTrigger("Walk");
    if (!Hit) EnableAgent(true);  // a ragdoll keeps its agent off until it gets up
}

void CivilianAI::OnCollisionEnter(const Collision& collision) {
    if (!IsPlayer(collision)) return;
    StillCollision = true;
    if (getUpPending_) {  // leaned on again before it got up: the wait starts over when it ends
        CancelInvoke("GetUpFromHit");
        getUpPending_ = false;
    }
    // Already down: the ragdoll keeps its pose rather than standing up to fall again.
    bump_ = -collision.relativeVelocity;
    if (!Hit) ToggleHit();
}

void CivilianAI::OnCollisionStay(const Collision& collision) {
    if (IsPlayer(collision)) StillCollision = true;
}

void CivilianAI::OnCollisionExit(const Collision& collision) {
    if (IsPlayer(collision)) StillCollision = false;
}

void CivilianAI::CopyTransformData(Transform& source, Transform& destination, Vector3 velocity) {
    if (source.ChildCount() != destination.ChildCount()) {
        Debug::Log("-RAGDOLL AND CHARACTER BONES NUMBER MISMATCH-");
        return;
    }
    for (int i = 0; i < source.ChildCount(); ++i) {
        Transform& from = *source.GetChild(i);
        Transform& to = *destination.GetChild(i);
        to.SetPositionAndRotation(from.Position(), from.Rotation());
        if (auto* body = to.gameObject->GetComponent<Rigidbody>()) body->velocity = velocity;
        CopyTransformData(from, to, velocity);
    }
}

void CivilianAI::ToggleHit() {
    // The model's parts hold the animation's pose only once it is written (a drawn frame
    // writes it): written here, the ragdoll starts from the same pose drawn or not.
    if (Animator* animator = AnimationController.get()) animator->ApplyPose();
    if (CharacterModel && RagDoll) CopyTransformData(CharacterModel->transform, RagDoll->transform, bump_);
    Enable<SphereCollider>(*gameObject, false);
    // Its volume is off, so no exit will come: it is told afresh when the
    // volume comes back with the player still in it.
    HurdleAhead = false;
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = false;
    EnableAgent(false);
    if (GameObject* model = CharacterModel.get()) model->SetActive(false);
    if (GameObject* ragdoll = RagDoll.get()) ragdoll->SetActive(true);
    Hit = true;
}

void CivilianAI::GetUpFromHit() {
    getUpPending_ = false;
    if (StillCollision) return;
    Vector3 at = transform().Position();
    if (GameObject* ragdoll = RagDoll.get()) {
        // The ragdoll's place is where its hips came to rest.
        Transform* hips = ragdoll->transform.ChildCount() > 0 ? ragdoll->transform.GetChild(0) : &ragdoll->transform;
        at = Vector3(hips->Position().x, at.y, hips->Position().z);
        ragdoll->SetActive(false);
    }
    transform().SetPosition(at);
    Enable<SphereCollider>(*gameObject, true);
    Enable<CapsuleCollider>(*gameObject, true);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->isKinematic = true;
        body->velocity = Vec3::zero;
    }
    EnableAgent(true);
    if (NavMeshAgent* agent = AIAgent.get(); agent && agent->IsActiveAndEnabled()) agent->Warp(at);
    if (GameObject* model = CharacterModel.get()) model->SetActive(true);
    if (Animator* animator = AnimationController.get()) animator->SetEnabled(true);
    Hit = false;
}

void CivilianAI::EnableAgent(bool state) {
    if (NavMeshAgent* agent = AIAgent.get()) agent->SetEnabled(state);
    if (state) destinationSent_ = false;
}

void CivilianAI::Publish(Publisher<CivilianAI>& p) {
    p.Op("ToggleHit", &CivilianAI::ToggleHit)
        .Op("GetUpFromHit", &CivilianAI::GetUpFromHit)
        .Field("Destination", &CivilianAI::Destination)
        .Field("ReachedDestination", &CivilianAI::ReachedDestination)
        .Field("HurdleAhead", &CivilianAI::HurdleAhead)
        .Field("StillCollision", &CivilianAI::StillCollision)
        .Field("Hit", &CivilianAI::Hit)
        .Field("WakeUpTime", &CivilianAI::WakeUpTime);
}
