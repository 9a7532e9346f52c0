// What the hit components do to a victim, piece by piece: the push of a kick,
// the clank, the blood, a car thrown or turned into the robot, an officer let
// out, an enemy's damage. Each hit component's table is built from these.
#pragma once
#include "platform/engine/Mathf.h"

class GameObject;

namespace strike {
// The push of kicks and knock-downs: the active form's forward plus (0, 0.5, -0.1), not normalised.
Vector3 KickPush();
void MetalClank();
// Cuts a walker's power: a civilian or a traffic car stops where it is.
void KillPower(GameObject& victim);
// The hub's blood spatter, moved to the civilian and shown.
void BloodSpatter(GameObject& civilian);

// A traffic car takes the hit as damage unless it is a hostile car, no traffic
// robot is out and (when the rule asks) no tutorial runs: that one turns into the robot.
bool CarTakesHits(GameObject& car, bool tutorialCounts);
void ConvertToRobot(GameObject& car);
// A police traffic car still carrying its officer.
bool OfficerInside(GameObject& car);
// Lets the officer out: the car's animation controller wakes and the policeman appears.
void ReleaseOfficer(GameObject& car);
// Whether a police unit is a car whose officers are out.
bool HasPoliceCarAI(GameObject& unit);
bool PoliceOut(GameObject& unit);

// A vehicle thrown by a hit: the push (when given) on its body, the spin of
// its force collision through `healthClass`, its wheels stopped (when asked),
// every constraint of its body removed.
void KnockVehicle(GameObject& vehicle, const char* healthClass, const Vector3* push, bool stopWheels);

// How an enemy takes a hit. Each returns false when the enemy had nothing to take it.
enum class EnemyHit {
    HealthAndCreature,  // DealDamage of EnemyHealth if any, and TakeDamage(D) of the creature if any
    HealthElseTriple,   // EnemyHealth if any, else the creature takes three times D
    HealthOnly,         // EnemyHealth only
};
bool HitEnemy(GameObject& enemy, int damage, EnemyHit how, bool specialAttackImpact = false);
}  // namespace strike

namespace strike {
// The single-target damage of smashes and energy balls: no push, no sound.
// The two differ only where these rules say.
struct DamageRules {
    bool tutorialCounts;         // a tutorial makes a hostile car take damage too
    void (*carOnEntry)(GameObject& car);  // what a damaged car also gets when first touched
    EnemyHit enemyOnEntry;       // how an enemy takes the hit on entry (while staying: HealthElseTriple)
};
// True when a rule hit the target.
bool DamageOneTarget(GameObject& target, int damage, bool entry, const DamageRules& rules);
}  // namespace strike

namespace strike {
// The vehicle rows that the kick and the roar share; `push` is empty for the roar.
// A traffic car: clank, power cut, then damage and a throw, the robot, or (when
// `releaseOfficer`) the officer of a police car let out.
void HitTrafficCar(GameObject& car, int damage, const Vector3* push, bool releaseOfficer);
// A police unit: damage; a police car clanks (when `clank`) and, once its officers are out, is thrown.
void HitPoliceUnit(GameObject& unit, int damage, const Vector3* push, bool clank);
// A parked dummy car: clank, damage, a throw.
void HitDummyCar(GameObject& car, int damage, const Vector3* push);
}  // namespace strike
