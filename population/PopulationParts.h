// Switching one component of a kind on a population member's root.
#pragma once
#include "platform/engine/GameObject.h"

template <class T>
void EnableOn(GameObject& root, bool enabled) {
    if (auto* c = root.GetComponent<T>()) c->SetEnabled(enabled);
}
