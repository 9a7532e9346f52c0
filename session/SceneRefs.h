// Null-safe handling of scene references: a missing reference is a fault of the
// scene, and the step that needs it is skipped rather than crashing the game.
#pragma once
#include "platform/engine/GameObject.h"

inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}
inline bool IsShown(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }
