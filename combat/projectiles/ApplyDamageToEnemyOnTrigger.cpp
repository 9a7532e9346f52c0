#include "combat/projectiles/ApplyDamageToEnemyOnTrigger.h"

#include "combat/DamageTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "session/GameManager.h"

// Each victim's health is looked for on the struck part and then its parents
// (a wheel, a limb); a victim without one is passed over.
void ApplyDamageToEnemyOnTrigger::OnTriggerEnter(Collider& other) {
    GameObject& victim = *other.gameObject;
    if (victim.CompareTag("TrafficCar")) DealDamageTo(victim, "TrafficCarHealth", kTrafficCarDamage);
    if (victim.CompareTag("NPC")) {
        if (ExternalForceVictim* civilian = ExternalForceVictimOf(victim)) {
            // Thrown the way the player faces; with no form active, the way this volume faces.
            GameManager* hub = GameManager::Instance.get();
            GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
            Vector3 forward = player ? player->transform.Forward() : transform().Forward();
            civilian->DieFromExternalForce(forward + Vector3(0, 0.5f, -0.1f), kCivilianThrow);
        }
    }
    if (victim.CompareTag("Enemy")) {
        if (VictimPart(victim, "EnemyHealth")) DealDamageTo(victim, "EnemyHealth", kEnemyDamage);
        if (CreatureDamageVictim* creature = CreatureDamageVictimOf(victim))
            creature->TakeDamage(static_cast<float>(kEnemyDamage), false);
    }
    if (victim.CompareTag("Police")) DealDamageTo(victim, "PoliceCarHealth", kPoliceDamage);
}

void ApplyDamageToEnemyOnTrigger::Publish(Publisher<ApplyDamageToEnemyOnTrigger>& p) {
    p.Field("ExplosionRadius", &ApplyDamageToEnemyOnTrigger::ExplosionRadius)
        .Field("ExplosionForce", &ApplyDamageToEnemyOnTrigger::ExplosionForce)
        .Field("RequiredSpeedForDamage", &ApplyDamageToEnemyOnTrigger::RequiredSpeedForDamage);
}
