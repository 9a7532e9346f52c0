// The forms' HUD pieces (FormHud.cpp).
#pragma once
#include <string>

#include "platform/engine/GameObject.h"

class Button;
class GameManager;

namespace formscene {
// Each form's control set, hidden, in the HUD's controls layer; the car's
// pedals are the hub's vehicleMobileButtons.
void BuildFormControls(GameManager& hub);
// The robot's, the car's, the flying car's and the tiger's transformation buttons; the robot's shown.
void BuildTransformationButtons(GameManager& hub);

// A stand's ride-in button and confirmation panel, hidden.
struct RideIn {
    Ref<Button> rideIn;
    Ref<GameObject> confirm;
};
RideIn BuildRideIn(GameManager& hub, const std::string& vehicle, const char* mountOperation);
}  // namespace formscene
