// Small reaches into an enemy's own parts that its components share.
#pragma once
#include "platform/engine/GameObject.h"

namespace enemyparts {
// Enables or disables the first component of type T on the object, if it has one.
template <class T>
void EnableOn(GameObject& object, bool enabled) {
    if (T* c = object.GetComponent<T>()) c->SetEnabled(enabled);
}
}  // namespace enemyparts
