#include "platform/packages/brawler/BrawlerEnemy.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/brawler/BrawlerHealth.h"
#include "platform/packages/thirdperson/CharacterMotor.h"

void BrawlerEnemy::Awake() {
    motor_ = gameObject->GetComponent<CharacterMotor>();
    health_ = gameObject->GetComponent<BrawlerHealth>();
    // The first strike comes a moment after it arrives, not on the frame it does.
    nextAttack_ = Time::timeAsDouble() + attackInterval * 0.5;
}

void BrawlerEnemy::Update() {
    if (!motor_) return;
    BrawlerHealth* prey = target ? target->GetComponent<BrawlerHealth>() : nullptr;
    // A hidden target (the hero off the stage while a cutscene plays) is not
    // chased or struck: it cannot see the blow coming or answer it.
    if ((health_ && health_->dead) || !prey || prey->dead || !target->ActiveInHierarchy()) {
        motor_->moveInput = Vector3(0);
        return;
    }
    Vector3 offset = target->transform.Position() - transform().Position();
    offset.y = 0;
    float distance = Vec3::Magnitude(offset);
    if (distance > attackRange) {
        motor_->moveInput = offset / distance;
        motor_->runInput = runs;
        motor_->ResetBodyTarget();
        return;
    }
    motor_->moveInput = Vector3(0);
    motor_->SetBodyTarget(target->transform.Position(), 10);
    if (Time::timeAsDouble() < nextAttack_) return;
    nextAttack_ = Time::timeAsDouble() + attackInterval;
    ++strikes;
    if (Animator* animator = gameObject->GetComponent<Animator>(); animator && !attackTrigger.empty())
        animator->SetTrigger(attackTrigger);
    if (AudioSource* voice = gameObject->GetComponent<AudioSource>(); voice && strikeClip) voice->PlayOneShot(strikeClip);
    prey->TakeDamage(attackDamage);
}

void BrawlerEnemy::Publish(Publisher<BrawlerEnemy>& p) {
    p.Field("attackRange", &BrawlerEnemy::attackRange)
        .Field("attackDamage", &BrawlerEnemy::attackDamage)
        .Field("attackInterval", &BrawlerEnemy::attackInterval)
        .Field("strikes", &BrawlerEnemy::strikes);
}
