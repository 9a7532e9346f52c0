// Damage reaching a victim through its health component's "DealDamage"
// operation. The health components live in their victims' subsystems
// (civilians, traffic, police, enemies), so the attacks name them by class.
#pragma once
#include <string_view>

class GameObject;

// A component that takes the hits meant for any kind of victim: the training
// ground's practice targets, which stand for enemies without being any of them.
class PracticeTarget {
public:
    virtual void TakePracticeHit(int damage) = 0;

protected:
    ~PracticeTarget() = default;
};

// Calls DealDamage(damage) on the component of class `healthClass` (its name
// without a namespace) on `target`; without one, a PracticeTarget on it takes
// the hit. False when the target has neither.
bool DealDamageTo(GameObject& target, std::string_view healthClass, int damage);
