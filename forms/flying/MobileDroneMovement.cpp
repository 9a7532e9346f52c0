/*
 * Copies the state of eight keys into the drone's inputs each frame, through a table that pairs a
 * key with a member of DroneMovement. Awake must find the drone first and set customFeed on it.
 * Another key needs just another row in the table.
 */
#include "forms/flying/MobileDroneMovement.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/drone/DroneMovement.h"

namespace {
// Each on-screen key and the drone input it holds.
constexpr std::pair<KeyCode, float DroneMovement::*> kKeys[] = {
    {KeyCode::W, &DroneMovement::forwardInput},  {KeyCode::S, &DroneMovement::backwardInput},
    {KeyCode::A, &DroneMovement::leftwardInput}, {KeyCode::D, &DroneMovement::rightwardInput},
    {KeyCode::I, &DroneMovement::upwardInput},   {KeyCode::K, &DroneMovement::downwardInput},
    {KeyCode::J, &DroneMovement::turnLeftInput}, {KeyCode::L, &DroneMovement::turnRightInput},
};
}  // namespace

void MobileDroneMovement::Publish(Publisher<MobileDroneMovement>& p) {
    p.Field("droneController", &MobileDroneMovement::droneController);
}

void MobileDroneMovement::Awake() {
    // This replaces a reference set beforehand; with no DroneMovement on the object, Update does
    // nothing.
    droneController = GetComponent<DroneMovement>();
    if (DroneMovement* drone = droneController.get()) drone->customFeed = true;  // the keys come from here
}

void MobileDroneMovement::Update() {
    DroneMovement* drone = droneController.get();
    if (!drone) return;
    // Writing 0 for keys that are up means a release needs no handling of its own. With W and S
    // held together, both inputs are 1.
    for (auto [key, input] : kKeys) drone->*input = Input::GetKey(key) ? 1.0f : 0.0f;
}
