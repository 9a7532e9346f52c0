// Sets the throttle of the car controller on its object (0 cuts it).
#pragma once
#include "platform/engine/Component.h"

class VehicleInputDisable : public Component {
public:
    void InputActive(float inp);

    static void Publish(Publisher<VehicleInputDisable>& p) { p.Op("InputActive", &VehicleInputDisable::InputActive); }
};
