// Damage reaching a victim through the operations of its own components. The
// victims live in their own subsystems (civilians, traffic, police, enemies),
// so the attacks name their components and operations by name; the two
// operations that take two arguments come through the small interfaces below.
#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Mathf.h"
#include "platform/engine/Reflection.h"

class Component;
class GameObject;

// A civilian thrown dead by a kick.
class ExternalForceVictim {
public:
    virtual ~ExternalForceVictim() = default;
    virtual void DieFromExternalForce(Vector3 direction, float magnitude) = 0;
};

// A creature enemy cut apart by its damage.
class CreatureDamageVictim {
public:
    virtual ~CreatureDamageVictim() = default;
    virtual void TakeDamage(float damageAmount, bool specialAttackImpact) = 0;
};

// The component of class `className` (its name without a namespace) on
// `target` or, for a collider on a part, on one of its parents; null when none.
Component* VictimPart(GameObject& target, std::string_view className);
// Calls `operation` of that component; false when it or the operation is missing.
bool CallVictim(GameObject& target, std::string_view className, const std::string& operation,
                const OpArg& arg = {});
// A bool field of that component; false when it or the field is missing.
bool VictimFlag(GameObject& target, std::string_view className, const std::string& field);
void SetVictimFlag(GameObject& target, std::string_view className, const std::string& field, bool value);

// A component that takes the hits meant for any kind of victim: the training
// ground's practice targets, which stand for enemies without being any of them.
class PracticeTarget {
public:
    virtual void TakePracticeHit(int damage) = 0;

protected:
    ~PracticeTarget() = default;
};

// Calls DealDamage(damage) on the component of class `healthClass` on
// `target`; without one, a PracticeTarget on it takes the hit. False when the
// target has neither.
bool DealDamageTo(GameObject& target, std::string_view healthClass, int damage);

// The interfaces above, on the target or its parents; null when none.
ExternalForceVictim* ExternalForceVictimOf(GameObject& target);
CreatureDamageVictim* CreatureDamageVictimOf(GameObject& target);
