/*
 * Picks the kick's effect by the touched object's tag and reports whether a rule applied. The base
 * class keeps offering contacts until Hit returns true, so false for another tag leaves the window
 * open for a real target.
 */
#include "combat/KickCollider.h"

#include "combat/DamageTargets.h"
#include "combat/StrikeReactions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

using strike::EnemyHit;

bool KickCollider::Hit(GameObject& target, bool entry) {
    // Vehicles receive this scaled vector. A civilian gets the unscaled direction instead, with
    // KickStrength passed separately as the magnitude.
    const Vector3 push = strike::KickPush() * KickStrength;
    if (target.CompareTag("TrafficCar")) {
        strike::HitTrafficCar(target, KickDamage, &push, entry);
        return true;
    }
    if (target.CompareTag("NPC")) {
        Debug::Log("HUMAN KICK");
        strike::KillPower(target);
        strike::BloodSpatter(target);
        if (ExternalForceVictim* civilian = ExternalForceVictimOf(target))
            civilian->DieFromExternalForce(strike::KickPush(), KickStrength);
        return true;
    }
    if (target.CompareTag("Police")) {
        strike::HitPoliceUnit(target, KickDamage, &push, entry);
        return true;
    }
    if (target.CompareTag("Enemy")) {
        // An enemy handled on the step it enters gets HealthAndCreature; one handled on a later
        // step, while it stays inside, gets HealthElseTriple.
        strike::HitEnemy(target, KickDamage, entry ? EnemyHit::HealthAndCreature : EnemyHit::HealthElseTriple);
        return true;
    }
    if (target.CompareTag("DummyCar")) {
        strike::HitDummyCar(target, KickDamage, &push);
        return true;
    }
    return false;
}

void KickCollider::Publish(Publisher<KickCollider>& p) {
    p.Inherit<OncePerWindowHit>()
        .Field("KickStrength", &KickCollider::KickStrength)
        .Field("KickDamage", &KickCollider::KickDamage);
}
