#include "forms/animals/AnimBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kMovingInput = 0.1f;  // a stick pushed further than this runs
}

void AnimBehaviour::Publish(Publisher<AnimBehaviour>& p) {
    p.Inherit<MoterBehaviour>()
        .Op("MovemntAnim", &AnimBehaviour::MovemntAnim)
        .Op("Action", &AnimBehaviour::Action)
        .Op("AttackBullBtn", &AnimBehaviour::AttackBullBtn)
        .Op("Die", &AnimBehaviour::Die)
        .Op("ActivateAttackCollider", &AnimBehaviour::ActivateAttackCollider)
        .Op("DeactivateAttackCollider", &AnimBehaviour::DeactivateAttackCollider)
        .Op("EndAction", &AnimBehaviour::EndAction)
        .Field("IsAction", &AnimBehaviour::IsAction);
}

void AnimBehaviour::Init() {
    MoterBehaviour::Init();
    ::SetActive(AttackCollider, false);
}

void AnimBehaviour::DoFixedUpdate() {
    if (!IsAction) MoterBehaviour::DoFixedUpdate();
    MovemntAnim();
}

void AnimBehaviour::MovemntAnim() {
    Animator* anim = animator.get();
    AudioSource* sound = _audioSource.get();
    if (glm::length(input) > kMovingInput) {
        if (anim) anim->SetFloat("Speed", 1);
        if (sound && !sound->isPlaying()) {
            sound->clip = RunningClip;
            sound->Play();
        }
    } else {
        if (anim) {
            anim->SetFloat("Speed", 0);
            anim->speed = 1;
        }
        if (sound && sound->isPlaying()) sound->Stop();
    }
    if (IsAction) {
        Halt();
        Action();
    }
}

void AnimBehaviour::Action() {
    if (Animator* anim = animator.get()) anim->SetTrigger("Action");
}

void AnimBehaviour::AttackBullBtn() {
    // Only the attack's clip ends an attack: without an animator none starts.
    if (!animator) return;
    IsAction = true;
    Halt();
    Action();
}

void AnimBehaviour::Die() {
    if (Animator* anim = animator.get()) anim->SetTrigger("Death");
}

void AnimBehaviour::ActivateAttackCollider() { ::SetActive(AttackCollider, true); }
void AnimBehaviour::DeactivateAttackCollider() { ::SetActive(AttackCollider, false); }

// The attack is over: the tiger moves again, and no attack asked for during it is left waiting.
void AnimBehaviour::EndAction() {
    IsAction = false;
    DeactivateAttackCollider();
    if (Animator* anim = animator.get()) anim->ResetTrigger("Action");
}

// A tiger left mid-attack comes back standing, not stuck in it.
void AnimBehaviour::OnDisable() { EndAction(); }

void AnimBehaviour::Halt() {
    if (Rigidbody* body = _rigidbody.get()) body->velocity = Vec3::zero;
}
