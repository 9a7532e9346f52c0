/*
 * Polls the touch buttons in Update and turns each press into a full 0 or 1, with nothing in
 * between. Because Update rewrites the inputs, zeroing them would not outlast a button still held,
 * so ResetAllInputs releases the touches first and then zeroes.
 */
#include "platform/packages/vehicle/VehicleMobileButtons.h"

#include "platform/input/TouchButton.h"

namespace {
// A button not set in the scene counts as not pressed, which lets Update read all of them without
// checks.
bool Held(const Ref<TouchButton>& button) { return button && button->IsPressed(); }
float Amount(const Ref<TouchButton>& button) { return Held(button) ? 1.0f : 0.0f; }
}  // namespace

void VehicleMobileButtons::Publish(Publisher<VehicleMobileButtons>& p) {
    p.Op("ResetAllInputs", &VehicleMobileButtons::ResetAllInputs)
        .Field("gasButton", &VehicleMobileButtons::gasButton)
        .Field("brakeButton", &VehicleMobileButtons::brakeButton)
        .Field("leftButton", &VehicleMobileButtons::leftButton)
        .Field("rightButton", &VehicleMobileButtons::rightButton)
        .Field("handbrakeButton", &VehicleMobileButtons::handbrakeButton)
        .Field("boostButton", &VehicleMobileButtons::boostButton)
        .Field("gasInput", &VehicleMobileButtons::gasInput)
        .Field("brakeInput", &VehicleMobileButtons::brakeInput)
        .Field("steerInput", &VehicleMobileButtons::steerInput)
        .Field("handbrakeInput", &VehicleMobileButtons::handbrakeInput)
        .Field("boostInput", &VehicleMobileButtons::boostInput);
}

void VehicleMobileButtons::Update() {
    gasInput = Amount(gasButton);
    brakeInput = Amount(brakeButton);
    // Right alone gives 1 and left alone -1; both held together cancel to 0.
    steerInput = Amount(rightButton) - Amount(leftButton);
    handbrakeInput = Held(handbrakeButton);
    boostInput = Held(boostButton);
}

void VehicleMobileButtons::ResetAllInputs() {
    // The list holds copies of the references, which still point at the same buttons, so the
    // release reaches the real ones.
    for (const Ref<TouchButton>& button : {gasButton, brakeButton, leftButton, rightButton, handbrakeButton, boostButton})
        if (button) button->ReleaseAllTouches();
    // Clears the inputs now instead of at the next Update, so whatever reads them later in this
    // frame sees no old press.
    ZeroInputs();
}

// Hidden pedals hold nothing: the car would otherwise roll on with the last press.
void VehicleMobileButtons::OnDisable() { ZeroInputs(); }

void VehicleMobileButtons::ZeroInputs() {
    gasInput = brakeInput = steerInput = 0;
    handbrakeInput = boostInput = false;
}
