/*
 * Finds a victim's component by climbing from the struck object through its parents, then calls an
 * operation or reads or writes a field on it by name. The by-name functions share VictimPart,
 * while InterfaceOf climbs the same way but matches by dynamic_cast. The first live match wins, so
 * a component on the struck object itself comes before one on a parent. Where nothing matches, the
 * result is null or false, or the write is skipped.
 */
#include "combat/DamageTargets.h"

#include "platform/engine/GameObject.h"

namespace {
// A class's name without its namespace.
std::string_view Unqualified(std::string_view name) {
    // The last "::" is the one that counts, so "a::b::EnemyHealth" gives "EnemyHealth". The result
    // is a view into the argument and is valid only as long as that text is.
    size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

template <class I>
I* InterfaceOf(GameObject& target) {
    for (const Transform* t = &target.transform; t; t = t->Parent())
        for (const auto& component : t->gameObject->Components())
            if (component->IsAlive())
                if (auto* found = dynamic_cast<I*>(component.get())) return found;
    return nullptr;
}
}  // namespace

Component* VictimPart(GameObject& target, std::string_view className) {
    for (const Transform* t = &target.transform; t; t = t->Parent())
        for (const auto& component : t->gameObject->Components())
            if (component->IsAlive() && Unqualified(component->ClassName()) == className) return component.get();
    return nullptr;
}

bool CallVictim(GameObject& target, std::string_view className, const std::string& operation,
                const OpArg& arg) {
    Component* part = VictimPart(target, className);
    return part && part->CallOperation(operation, arg);
}

bool VictimFlag(GameObject& target, std::string_view className, const std::string& field) {
    Component* part = VictimPart(target, className);
    const FieldInfo* info = part ? part->Class().FindField(field) : nullptr;
    if (!info) return false;
    const nlohmann::json value = info->get(*part);
    // The type is checked first because get<bool> throws on a JSON value of another type; a field
    // that is not a bool therefore reads as false.
    return value.is_boolean() && value.get<bool>();
}

void SetVictimFlag(GameObject& target, std::string_view className, const std::string& field, bool value) {
    Component* part = VictimPart(target, className);
    // A field without a setter is left alone, just like a missing one.
    if (const FieldInfo* info = part ? part->Class().FindField(field) : nullptr; info && info->set)
        info->set(*part, value);
}

bool DealDamageTo(GameObject& target, std::string_view healthClass, int damage) {
    // Returning here keeps a target that has both kinds of component from being hit twice. A
    // health component lacking the DealDamage operation also falls through to the practice target.
    if (CallVictim(target, healthClass, "DealDamage", damage)) return true;
    PracticeTarget* practice = InterfaceOf<PracticeTarget>(target);
    if (practice) practice->TakePracticeHit(damage);
    return practice != nullptr;
}

ExternalForceVictim* ExternalForceVictimOf(GameObject& target) {
    return InterfaceOf<ExternalForceVictim>(target);
}
CreatureDamageVictim* CreatureDamageVictimOf(GameObject& target) {
    return InterfaceOf<CreatureDamageVictim>(target);
}
