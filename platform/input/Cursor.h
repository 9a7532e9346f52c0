// Cursor lock and visibility for desktop play; the app applies them to its window.
#pragma once
#include "platform/input/InputSystem.h"

namespace Cursor {
CursorLockMode lockState();
void SetLockState(CursorLockMode mode);
bool visible();
void SetVisible(bool visible);
}  // namespace Cursor
