/*
 * Takes damage until health runs out, then reports the kill and returns the enemy to its quest's
 * pool. Enabling the object again resets it for another fight.
 */
#include "quests/QuestEnemyHealth.h"

#include "platform/engine/GameObject.h"
#include "quests/QuestData.h"
#include "session/GameManager.h"

namespace questpool {

// Zero or negative damage is ignored, so a hit of 0.9, truncated to 0, does nothing.
void EnemyHealth::DealDamage(int Damage) {
    if (once || Damage <= 0) return;
    Health -= Damage;
    if (Health <= 0) Die();
}

// The controller's float damage counts in whole points, truncated toward zero.
void EnemyHealth::OnHit(const HitRecord& hit) { DealDamage(static_cast<int>(hit.damage)); }

void EnemyHealth::ResetEnemy() {
    Health = MaxHealth;
    once = false;
}

void EnemyHealth::Die() {
    // Set before the kill is reported, so a further hit during that call cannot count the death
    // twice.
    once = true;
    Health = 0;
    if (GameManager* hub = GameManager::Instance.get()) hub->RegisterQuestEnemyKill(&transform());
    if (Quest) Quest->EnemyPool.push_back(gameObject);
    gameObject->SetActive(false);
}

void EnemyHealth::Publish(Publisher<EnemyHealth>& p) {
    p.Op("DealDamage", &EnemyHealth::DealDamage)
        .Op("ResetEnemy", &EnemyHealth::ResetEnemy)
        .Field("Health", &EnemyHealth::Health)
        .Field("MaxHealth", &EnemyHealth::MaxHealth);
}

}  // namespace questpool
