/*
 * Reads components through the fields their classes publish, as JSON values. The typed readers go
 * through Field and check the kind before converting, so a missing field ends in a fallback or an
 * empty result.
 */
#include "app/bot/GameReader.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace botread {
const Component* Find(const World& world, std::string_view className) {
    return world.FindComponentByClass(className);
}

// The class name has to match exactly, and a component already destroyed is passed over.
const Component* On(const GameObject& object, std::string_view className) {
    for (const auto& c : object.Components())
        if (!c->Destroyed() && c->ClassName() == className) return c.get();
    return nullptr;
}

nlohmann::json Field(const Component& c, const std::string& name) {
    const FieldInfo* field = c.Class().FindField(name);
    return field ? field->get(c) : nlohmann::json();
}

// Only a JSON boolean counts: a field holding the number 1 reads as false.
bool Flag(const Component& c, const std::string& name) {
    nlohmann::json v = Field(c, name);
    return v.is_boolean() && v.get<bool>();
}

int Int(const Component& c, const std::string& name, int fallback) {
    nlohmann::json v = Field(c, name);
    // A fraction is cut off, not rounded: 2.9 reads as 2.
    return v.is_number() ? v.get<int>() : fallback;
}

float Number(const Component& c, const std::string& name, float fallback) {
    nlohmann::json v = Field(c, name);
    return v.is_number() ? v.get<float>() : fallback;
}

std::string Text(const Component& c, const std::string& name) {
    nlohmann::json v = Field(c, name);
    return v.is_string() ? v.get<std::string>() : std::string();
}

GameObject* Object(const World& world, const Component& c, const std::string& name) {
    std::string target = Text(c, name);
    // An empty name means no reference, so the world is not searched for it.
    return target.empty() ? nullptr : world.Find(target);
}

std::vector<std::string> Names(const Component& c, const std::string& name) {
    std::vector<std::string> out;
    nlohmann::json v = Field(c, name);
    // An entry that is not a string still gets an empty name, so positions match the list in the
    // field.
    if (v.is_array())
        for (const auto& e : v) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return out;
}

std::vector<Vector3> Points(const Component& c, const std::string& name) {
    std::vector<Vector3> out;
    nlohmann::json v = Field(c, name);
    if (!v.is_array()) return out;
    // Entries of another shape are dropped, so positions here may differ from those in the field.
    for (const auto& p : v)
        if (p.is_array() && p.size() == 3 && p[0].is_number())
            out.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    return out;
}
}  // namespace botread
