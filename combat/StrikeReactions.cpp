/*
 * Turns a hit on a victim into calls on its health, navigation and wheel components, which are
 * reached by class name. DamageOneTarget picks the treatment by the target's tag, while the
 * HitTrafficCar, HitPoliceUnit and HitDummyCar functions serve callers that already know the kind.
 * For a traffic car both routes cut the power first and then ask CarTakesHits whether to damage it
 * or turn it into the robot. No state is kept here between calls: it is read afresh from
 * GameManager and the victim's own flags, so the order of steps within a hit matters.
 */
#include "combat/StrikeReactions.h"

#include "audio/SoundManager.h"
#include "combat/DamageTargets.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameManager.h"

namespace strike {
Vector3 KickPush() {
    Vector3 forward = Vec3::forward;
    if (GameManager* hub = GameManager::Instance.get())
        if (GameObject* player = hub->ActivePlayer.get()) forward = player->transform.Forward();
    // The offset is in world axes, not the player's: facing (0, 0, 1) gives (0, 0.5, 0.9), while
    // facing (0, 0, -1) gives (0, 0.5, -1.1).
    return forward + Vector3(0, 0.5f, -0.1f);
}

void MetalClank() {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlayMetalClankSound();
}

void KillPower(GameObject& victim) {
    CallVictim(victim, "CharacterNavigationController", "KillPower");
}

void BloodSpatter(GameObject& civilian) {
    GameManager* hub = GameManager::Instance.get();
    GameObject* blood = hub ? hub->BloodSpatter.get() : nullptr;
    // The hub holds one spatter object for all civilians, so a second hit soon after moves it away
    // from the first.
    if (!blood) return;
    blood->transform.SetPosition(civilian.transform.Position());
    blood->SetActive(true);
}

bool CarTakesHits(GameObject& car, bool tutorialCounts) {
    GameManager* hub = GameManager::Instance.get();
    const bool robotOut = hub && hub->TrafficRobotActive;
    const bool tutorial = tutorialCounts && hub && hub->TutorialActive;
    // Without a hub, robotOut and tutorial are both false, so a hostile car then turns into the
    // robot. A car that is not hostile takes damage whatever the other two say.
    return !VictimFlag(car, "TrafficCarBehavior", "Hostile") || robotOut || tutorial;
}

void ConvertToRobot(GameObject& car) {
    CallVictim(car, "TrafficCarBehavior", "ConvertToRobot");
}

bool OfficerInside(GameObject& car) {
    return VictimFlag(car, "TrafficCarHealth", "PoliceTrafficCar") && !VictimFlag(car, "TrafficCarHealth", "PoliceOut");
}

void ReleaseOfficer(GameObject& car) {
    if (auto* animator = car.GetComponentInParent<Animator>()) animator->SetEnabled(true);
    CallVictim(car, "TrafficCarHealth", "InstantiatePoliceman");
}

bool HasPoliceCarAI(GameObject& unit) {
    return VictimPart(unit, "PoliceCarAI") != nullptr;
}
bool PoliceOut(GameObject& unit) {
    return VictimFlag(unit, "PoliceCarAI", "PoliceOut");
}

void KnockVehicle(GameObject& vehicle, const char* healthClass, const Vector3* push, bool stopWheels) {
    Rigidbody* body = vehicle.GetComponentInParent<Rigidbody>();
    if (push && body) body->AddForce(*push);
    CallVictim(vehicle, healthClass, "TurnOnForceCollision");
    if (stopWheels) CallVictim(vehicle, "TrafficCarWheelRotator", "ToggleWheelPower", false);
    // This does not depend on the push: a null push adds no force, yet the body is still freed to
    // move and turn.
    if (body) body->constraints = RigidbodyConstraints::None;
}

bool HitEnemy(GameObject& enemy, int damage, EnemyHit how, bool specialAttackImpact) {
    const bool health = DealDamageTo(enemy, "EnemyHealth", damage);
    // With damage 100, HealthElseTriple stops here once the health has taken 100, and otherwise
    // goes on to give the creature 300. HealthAndCreature passes this line even after the health
    // was hit, and gives the creature 100 as well.
    if (how == EnemyHit::HealthOnly || (how == EnemyHit::HealthElseTriple && health)) return health;
    CreatureDamageVictim* creature = CreatureDamageVictimOf(enemy);
    if (!creature) return health;
    const float amount = how == EnemyHit::HealthElseTriple ? damage * 3.0f : static_cast<float>(damage);
    creature->TakeDamage(amount, specialAttackImpact);
    return true;
}
}  // namespace strike

namespace strike {
bool DamageOneTarget(GameObject& target, int damage, bool entry, const DamageRules& rules) {
    if (target.CompareTag("TrafficCar")) {
        KillPower(target);
        if (CarTakesHits(target, rules.tutorialCounts)) {
            DealDamageTo(target, "TrafficCarHealth", damage);
            // Called on entry alone and after the damage. The pointer is used directly, so each
            // set of rules must supply a function, even one that does nothing.
            if (entry) rules.carOnEntry(target);
        } else {
            ConvertToRobot(target);
        }
        return true;
    }
    // The result for an enemy depends on whether something took the hit; the other handled tags
    // return true regardless.
    if (target.CompareTag("Enemy"))
        return HitEnemy(target, damage, entry ? rules.enemyOnEntry : EnemyHit::HealthElseTriple);
    if (target.CompareTag("NPC")) {
        DealDamageTo(target, "CivilianHealth", damage);
        return true;
    }
    if (target.CompareTag("Police")) {
        DealDamageTo(target, "PoliceCarHealth", damage);
        return true;
    }
    return false;
}
}  // namespace strike

namespace strike {
void HitTrafficCar(GameObject& car, int damage, const Vector3* push, bool releaseOfficer) {
    MetalClank();
    KillPower(car);
    // The robot test comes before the officer test, so a hostile police car that is due to turn
    // does so with its officer still inside.
    if (!CarTakesHits(car, true)) {
        ConvertToRobot(car);
    } else if (OfficerInside(car)) {
        // Letting the officer out is all this hit does; a later one hurts the car.
        if (releaseOfficer) ReleaseOfficer(car);
    } else {
        DealDamageTo(car, "TrafficCarHealth", damage);
        KnockVehicle(car, "TrafficCarHealth", push, true);
    }
}

void HitPoliceUnit(GameObject& unit, int damage, const Vector3* push, bool clank) {
    // Damage goes first, so PoliceOut below is read after whatever the damage changed.
    DealDamageTo(unit, "PoliceCarHealth", damage);
    const bool car = HasPoliceCarAI(unit);
    if (car && clank) MetalClank();
    if (car && PoliceOut(unit)) {
        KnockVehicle(unit, "PoliceCarHealth", push, false);
        MetalClank();
    }
}

void HitDummyCar(GameObject& car, int damage, const Vector3* push) {
    MetalClank();
    DealDamageTo(car, "TrafficCarHealth", damage);
    KnockVehicle(car, "TrafficCarHealth", push, false);
}
}  // namespace strike
