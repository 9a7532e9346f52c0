// The robot's special moves in the scenes: their colliders with the hit
// components, their effects, the special camera, the animation states whose
// clip events open the windows, the buttons, and the parked dummy cars that
// show what the moves do.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Color.h"

class CharacterCombatController;
class GameManager;
struct CityLayout;

namespace specialscene {
// ---- looks (SpecialEffects.cpp); each hidden ----
GameObject& SmashDust(const std::string& name, Color color);
GameObject& EnergyBall(Transform& parent, Vector3 localPosition);
GameObject& RoarEffect();
GameObject& MagicEffect();
GameObject& TornadoEffect();
GameObject& SharkEffect();
GameObject& RunSmashEffect(Transform& robot);
GameObject& BloodSpatter();
}  // namespace specialscene

// The special moves on the robot (RobotSpecials.cpp): the kick box, the smash
// and energy colliders, the effect attacks' colliders, the kick radius, the
// effects, the special camera and the moves' animation states. `kickButton`
// is the button the kick radius offers (may be empty).
void AddRobotSpecials(CharacterCombatController& combat, GameObject* kickButton);
// The hit component a melee strike's collider carries, by its tag: a kick
// pushes and hurts, a punch hurts like a smash.
void ArmStrikeCollider(GameObject& strike, int damage, float kickStrength);

// The special-move buttons on the robot's controls, bound to `combat`
// (SpecialMoveHud.cpp); returns the kick button, hidden until something kickable is near.
GameObject& BuildSpecialMoveButtons(GameManager& hub, CharacterCombatController& combat, Transform& controls);

// A parked dummy car standing at `position` (DummyCars.cpp).
GameObject& MakeDummyCar(const std::string& name, Vector3 position, float heading, Color paint);
// Parked cars by the start and along the streets, at the kerb clear of the traffic.
void BuildDummyCars(const CityLayout& city);
// A car's damage smoke (looping) or its explosion (`burst`) under `car`, hidden (DummyCars.cpp).
GameObject& CarSmoke(Transform& car, const char* name, Color color, float rate, bool burst);
