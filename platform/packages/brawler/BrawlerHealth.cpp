/*
 * Takes blows off a fighter's health and turns the one that empties it into a single death, after
 * which further damage is ignored.
 */
#include "platform/packages/brawler/BrawlerHealth.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

void BrawlerHealth::Awake() { health = maxHealth; }

void BrawlerHealth::TakeDamage(float damage) {
    if (dead || damage <= 0) return;
    // Stops at exactly 0: 20 health less 30 damage leaves 0, not -10.
    health = health > damage ? health - damage : 0;
    Animator* animator = gameObject->GetComponent<Animator>();
    if (health > 0) {
        if (animator && !hurtTrigger.empty()) animator->SetTrigger(hurtTrigger);
        return;
    }
    // Set before the handler runs, so damage dealt from inside onDeath returns at once.
    dead = true;
    if (animator && !deathTrigger.empty()) animator->SetTrigger(deathTrigger);
    if (onDeath) onDeath(*this);
}

void BrawlerHealth::Publish(Publisher<BrawlerHealth>& p) {
    p.Op("TakeDamage", &BrawlerHealth::TakeDamage)
        .Field("maxHealth", &BrawlerHealth::maxHealth)
        .Field("health", &BrawlerHealth::health)
        .Field("dead", &BrawlerHealth::dead);
}
