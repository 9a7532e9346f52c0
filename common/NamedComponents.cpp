/*
 * Finds components by class name at run time and reads their fields as JSON values, answering null
 * or false when a step finds nothing.
 */
#include "common/NamedComponents.h"

#include "platform/engine/GameObject.h"

Component* NamedComponent(GameObject& object, std::string_view className) {
    for (const auto& component : object.Components()) {
        std::string_view name = component->ClassName();
        // The cut falls after the last "::", so "a::b::Foo" is compared as "Foo".
        if (size_t colons = name.rfind("::"); colons != std::string_view::npos) name = name.substr(colons + 2);
        if (component->IsAlive() && name == className) return component.get();
    }
    return nullptr;
}

bool NamedFlag(GameObject& object, std::string_view className, const std::string& field) {
    Component* part = NamedComponent(object, className);
    const FieldInfo* info = part ? part->Class().FindField(field) : nullptr;
    if (!info) return false;
    nlohmann::json value = info->get(*part);
    // The type is tested first because get<bool> throws on a value that is not a boolean.
    return value.is_boolean() && value.get<bool>();
}
