// The vehicle's on-screen pedals: gas, brake, left, right, handbrake and boost
// touch buttons, read each frame into inputs that the car controller adds to
// its axes. ResetAllInputs lets go of every pedal at once (pause, call
// screens, leaving the car), so none stays pressed.
#pragma once
#include "platform/engine/Component.h"

class TouchButton;

class VehicleMobileButtons : public Component {
public:
    // Set in the scene; any may be missing.
    Ref<TouchButton> gasButton;
    Ref<TouchButton> brakeButton;
    Ref<TouchButton> leftButton;
    Ref<TouchButton> rightButton;
    Ref<TouchButton> handbrakeButton;
    Ref<TouchButton> boostButton;

    // Run-time, from the buttons held this frame.
    float gasInput = 0;    // 0..1
    float brakeInput = 0;  // 0..1
    float steerInput = 0;  // -1 left .. 1 right
    bool handbrakeInput = false;
    bool boostInput = false;

    // Releases every button's touches and zeroes the inputs.
    void ResetAllInputs();

    static void Publish(Publisher<VehicleMobileButtons>&);

private:
    void Update() override;
    void OnDisable() override;
    void ZeroInputs();
};
