#include "combat/DamageTargets.h"

#include "platform/engine/GameObject.h"

namespace {
// A class's name without its namespace.
std::string_view Unqualified(std::string_view name) {
    size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}
}  // namespace

bool DealDamageTo(GameObject& target, std::string_view healthClass, int damage) {
    for (const auto& component : target.Components())
        if (component->IsAlive() && Unqualified(component->ClassName()) == healthClass)
            return component->CallOperation("DealDamage", damage);
    for (const auto& component : target.Components())
        if (auto* practice = dynamic_cast<PracticeTarget*>(component.get()); practice && component->IsAlive()) {
            practice->TakePracticeHit(damage);
            return true;
        }
    return false;
}
