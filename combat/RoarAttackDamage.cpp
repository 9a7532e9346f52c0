/*
 * Hurts each tagged object as it enters the trigger, choosing the reaction by tag. Stay contacts
 * are not handled, so a target that remains inside is not hurt on every step.
 */
#include "combat/RoarAttackDamage.h"

#include "combat/DamageTargets.h"
#include "combat/StrikeReactions.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void RoarAttackDamage::OnTriggerEnter(Collider& other) {
    GameObject& target = *other.gameObject;
    if (target.CompareTag("TrafficCar")) {
        // The null push leaves out the shove a kick gives, and entry is true because this code
        // runs only on entering.
        strike::HitTrafficCar(target, Damage, nullptr, true);
    } else if (target.CompareTag("NPC")) {
        strike::KillPower(target);
        strike::BloodSpatter(target);
        // The civilian takes ordinary damage here, while a kick goes through DieFromExternalForce.
        DealDamageTo(target, "CivilianHealth", Damage);
    } else if (target.CompareTag("Police")) {
        strike::HitPoliceUnit(target, Damage, nullptr, true);
    } else if (target.CompareTag("Enemy")) {
        strike::HitEnemy(target, Damage, strike::EnemyHit::HealthAndCreature, true);
    } else if (target.CompareTag("DummyCar")) {
        strike::HitDummyCar(target, Damage, nullptr);
    }
}

void RoarAttackDamage::OnDisable() {
    Once = false;
}

void RoarAttackDamage::Publish(Publisher<RoarAttackDamage>& p) {
    p.Field("Once", &RoarAttackDamage::Once)
        .Field("PushForce", &RoarAttackDamage::PushForce)
        .Field("Damage", &RoarAttackDamage::Damage);
}
