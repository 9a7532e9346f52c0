/*
 * Copies the joystick axes into input, then runs the inherited movement step.
 */
#include "forms/JoystickMover.h"

#include "platform/input/CrossPlatformInputManager.h"

void JoystickMover::FixedUpdate() {
    input = {CrossPlatformInputManager::GetAxis("Horizontal"), CrossPlatformInputManager::GetAxis("Vertical")};
    DoFixedUpdate();
}
