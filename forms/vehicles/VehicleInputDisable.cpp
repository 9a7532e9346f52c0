/*
 * Writes the given throttle unchanged into the car controller; an object without one is left
 * alone.
 */
#include "forms/vehicles/VehicleInputDisable.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/vehicle/CarController.h"

void VehicleInputDisable::InputActive(float inp) {
    if (CarController* car = GetComponent<CarController>()) car->throttleInput = inp;
}
