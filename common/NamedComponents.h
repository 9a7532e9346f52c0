// Components of other subsystems reached by their class's name (without a
// namespace), for the few links between subsystems that come at different
// times: the spawners' resets and the gangster mob's flags.
#pragma once
#include <string>
#include <string_view>

class Component;
class GameObject;

// The first live component of that class on `object`; null when none.
Component* NamedComponent(GameObject& object, std::string_view className);
// A bool field of it; false when it or the field is missing.
bool NamedFlag(GameObject& object, std::string_view className, const std::string& field);
