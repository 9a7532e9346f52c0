// How the bot reads the game: as the state snapshot does, by the names the
// classes publish (a component by its class name, its shown fields by name),
// so the program's bot needs no game code. A field that is missing or of
// another kind reads as the fallback.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Mathf.h"

class Component;
class GameObject;
class World;

namespace botread {
// The first component of that class on an active object, or on `object`.
const Component* Find(const World& world, std::string_view className);
const Component* On(const GameObject& object, std::string_view className);

nlohmann::json Field(const Component& c, const std::string& name);
bool Flag(const Component& c, const std::string& name);
int Int(const Component& c, const std::string& name, int fallback = 0);
float Number(const Component& c, const std::string& name, float fallback = 0);
std::string Text(const Component& c, const std::string& name);
// A reference field: the active object it names (shown by name), or null.
GameObject* Object(const World& world, const Component& c, const std::string& name);
// A list of references: the names shown.
std::vector<std::string> Names(const Component& c, const std::string& name);
// A list of points ([x, y, z] each).
std::vector<Vector3> Points(const Component& c, const std::string& name);
}  // namespace botread
