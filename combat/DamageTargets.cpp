#include "combat/DamageTargets.h"

#include "platform/engine/GameObject.h"

bool DealDamageTo(GameObject& target, std::string_view healthClass, int damage) {
    for (const auto& component : target.Components())
        if (component->IsAlive() && component->ClassName() == healthClass)
            return component->CallOperation("DealDamage", damage);
    return false;
}
