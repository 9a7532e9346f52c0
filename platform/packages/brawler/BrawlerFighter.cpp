/*
 * Turns the held attack button into timed strikes. Update holds the gates (time stopped, the hero
 * dead, the cooldown still running), while Strike checks none of them, so a direct or published
 * call lands at once. Strike settles combo and timing first, then asks NearestInReach for an enemy
 * and passes the blow to its BrawlerHealth. A miss therefore advances the combo and uses up the
 * cooldown just as a hit does.
 */
#include "platform/packages/brawler/BrawlerFighter.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/brawler/BrawlerEnemy.h"
#include "platform/packages/brawler/BrawlerHealth.h"
#include "platform/packages/thirdperson/CharacterMotor.h"

void BrawlerFighter::Awake() { motor_ = gameObject->GetComponent<CharacterMotor>(); }

void BrawlerFighter::Update() {
    if (Time::timeScale() <= 0) return;  // no blows under a pause or the failed screen
    if (BrawlerHealth* own = gameObject->GetComponent<BrawlerHealth>(); own && own->dead) return;
    if (CrossPlatformInputManager::GetButton(attackButton) && Time::timeAsDouble() >= nextStrike_) Strike();
}

BrawlerEnemy* BrawlerFighter::NearestInReach() const {
    BrawlerEnemy* nearest = nullptr;
    float best = range;
    for (BrawlerEnemy* enemy : FindObjectsOfType<BrawlerEnemy>()) {
        BrawlerHealth* health = enemy->gameObject->GetComponent<BrawlerHealth>();
        if (!health || health->dead) continue;
        float distance = Vec3::Distance(enemy->transform().Position(), transform().Position());
        // `best` starts at `range`, so an enemy exactly at the limit still counts.
        if (distance <= best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

void BrawlerFighter::Strike() {
    double now = Time::timeAsDouble();
    // With the default window of 0.9 s, a strike 0.5 s after the last goes on with the combo, and
    // one after 1 s starts over at step 0.
    if (now - lastStrike_ > comboWindow) comboStep = 0;
    int step = comboStep;
    comboStep = (comboStep + 1) % static_cast<int>(comboTriggers.size());
    lastStrike_ = now;
    nextStrike_ = now + cooldown;
    ++strikes;
    if (Animator* animator = gameObject->GetComponent<Animator>()) animator->SetTrigger(comboTriggers[step]);
    BrawlerEnemy* enemy = NearestInReach();
    if (audioSource && (enemy ? hitClip : swingClip)) audioSource->PlayOneShot(enemy ? hitClip : swingClip);
    if (!enemy) return;
    if (motor_) motor_->SetBodyTarget(enemy->transform().Position(), 20);
    // No null check is needed, because NearestInReach passes over enemies without a BrawlerHealth.
    // Step 2 doubles the blow, 30 becoming 60.
    enemy->gameObject->GetComponent<BrawlerHealth>()->TakeDamage(step == 2 ? damage * 2 : damage);
    ++hits;
}

void BrawlerFighter::Publish(Publisher<BrawlerFighter>& p) {
    p.Op("Strike", &BrawlerFighter::Strike)
        .Field("damage", &BrawlerFighter::damage)
        .Field("comboStep", &BrawlerFighter::comboStep)
        .Field("strikes", &BrawlerFighter::strikes)
        .Field("hits", &BrawlerFighter::hits);
}
