// The combat pieces of the scenes: the robot's melee and ray-cast gun, the
// gun slots' HUD and inventory screen, the ammunition counter and pickup, and
// the blaster turret.
#pragma once
#include <array>

class CharacterCombatController;
class CharacterShootingController;
class GameManager;
class GameObject;
class Transform;
struct CityLayout;

// The robot's guns in slot order: damage per hit.
inline constexpr std::array<float, 4> kRobotGunDamage{40, 15, 60, 25};

// The combat controller on the robot, its four strike colliders (hidden until
// a strike's animation opens them) and the four strike states added to the
// robot's animation controller.
CharacterCombatController& AddRobotMelee(GameObject& robot, bool isTutorial);
// The ray-cast gun on the robot, with a muzzle flash and a shot line per gun,
// and the rifle-shooting state in its animation controller.
CharacterShootingController& AddRobotRayGun(GameObject& robot, GameObject& camera);

// The city's combat: the robot's melee and gun damage, the gun button with its
// pictures, the ammunition counter, the inventory screen, the ammunition
// pickup and a blaster turret near the start.
void BuildCityCombat(GameManager& hub, const CityLayout& city, Transform& hud, Transform& screens);
