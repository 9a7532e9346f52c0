// Damage reaching a victim through its health component's "DealDamage"
// operation. The health components live in their victims' subsystems
// (civilians, traffic, police, enemies), so the attacks name them by class.
#pragma once
#include <string_view>

class GameObject;

// Calls DealDamage(damage) on the component of class `healthClass` (its name
// without a namespace) on `target`;
// false when the target has none.
bool DealDamageTo(GameObject& target, std::string_view healthClass, int damage);
