// The armed enemies' pieces: the gun of a tank, a helicopter or a flier (its
// muzzle, flash, tracer and impact), their missile, the flying enemy itself,
// a gunman that comes out fighting (police robots) and one that waits for
// its fight (quest enemies).
#pragma once
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

class EnemyGun;
class GameManager;
struct CityLayout;
enum class BodyKind;

namespace hunters {
// What an enemy's shot can strike: everything but triggers' layers, enemies and the minimap.
int ShotMask();
// The gun's parts: the muzzle point at `muzzleAt` under `parent` (shots leave
// along its forward), the flash, the tracer and the impact effect.
void ArmGun(EnemyGun& gun, Transform& parent, Vector3 muzzleAt, Color shotColor, int damage);
// A missile that flies straight from where it is made and bursts on what it meets.
Template Missile(const std::string& name, int damage, float speed, Color color);
// The unit's sensing volume: a trigger sphere on a child, which shots pass through.
GameObject& SensingSphere(GameObject& unit, float radius, Vector3 center = Vec3::zero);
// A flying enemy, inactive, for the hub's flying pool.
GameObject& FlyingEnemy(const std::string& name);
// A gunman of `kind` that is out for the player from the start: no calm, gun drawn.
GameObject& FightingGunman(const std::string& name, Transform* parent, BodyKind kind, int scheme);
// A fighting gunman that stands passive, its cross-hair hidden, until the quest
// fight's location wakes every waiting enemy (ActivateEnemyAI).
GameObject& WaitingGunman(const std::string& name, Transform* parent, BodyKind kind, int scheme);
}  // namespace hunters

// The enemy units of the city: the fliers of the flying pool.
void BuildCityEnemyUnits(GameManager& hub, const CityLayout& city);
