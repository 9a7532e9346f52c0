// Small reaches into a police unit's parts that several of its components share.
#pragma once

class GameObject;

namespace police {
// The agent drives the unit again; its body follows the transform.
void StartDriving(GameObject& unit);
}  // namespace police
