/*
 * Feeds the joystick to the inherited mover; input is set before DoFixedUpdate, which reads it in
 * the same step.
 */
#include "forms/animals/BullController.h"

#include "platform/input/CrossPlatformInputManager.h"

void BullController::Publish(Publisher<BullController>& p) {
    p.Inherit<AnimBehaviour>().Field("Health", &BullController::Health).Field("maxhealth", &BullController::maxhealth);
}

void BullController::Start() {
    // Taken once, so later changes to Health leave the maximum alone.
    maxhealth = Health;
    Init();
}

void BullController::FixedUpdate() {
    input = {CrossPlatformInputManager::GetAxis("Horizontal"), CrossPlatformInputManager::GetAxis("Vertical")};
    DoFixedUpdate();
}
