// Small reaches into a police unit's parts that several of its components share.
#pragma once
#include <string_view>

class Component;
class GameObject;

namespace police {
// The first component of a class named `className` on the object: the
// behaviours of other subjects (enemy tanks and helicopters, the gunman) that
// a unit switches by name.
Component* FindBehaviour(const GameObject& object, std::string_view className);
void EnableBehaviour(const GameObject& object, std::string_view className, bool enabled);
// The agent drives the unit again; its body follows the transform.
void StartDriving(GameObject& unit);
}  // namespace police
