/*
 * Reads and writes the cursor lock and visibility stored in the current world's InputSystem,
 * without touching a window itself.
 */
#include "platform/input/Cursor.h"

namespace Cursor {
CursorLockMode lockState() { return InputSystem::Current().cursorLockState; }
void SetLockState(CursorLockMode mode) { InputSystem::Current().cursorLockState = mode; }
bool visible() { return InputSystem::Current().cursorVisible; }
void SetVisible(bool visible) { InputSystem::Current().cursorVisible = visible; }
}  // namespace Cursor
