// Small pieces on top of the on-screen controls: a touch-pad turntable for
// the menu's display models, the switch that stops swipe camera turning while
// a panel covers the screen, and the record of an input binding.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class ThirdPersonInput;

// Turns its object about its own up axis by swipes ("Mouse X"), and slowly
// by itself while canRotate; back to startRotation when switched off.
class TrackPadRotation : public Component {
public:
    float rotationSpeed = 10;
    bool canRotate = true;
    Vector3 startRotation{0};  // Euler degrees

    static void Publish(Publisher<TrackPadRotation>& p);

protected:
    void Update() override;
    void OnDisable() override;
};

// While enabled, the robot input's swipes do not turn the camera.
class SwipeCameraInputHalt : public Component {
public:
    Ref<ThirdPersonInput> TPI;
    bool releaseInputOnDisable = true;

    static void Publish(Publisher<SwipeCameraInputHalt>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A plain record of an input binding; nothing in the game reads it.
struct InputControl {
    std::string Action;
    int inputType = 0;
    int key = 0;
};

// Marks the on-screen controls every form shares; no behaviour.
class CommonOnScreenControl : public Component {
public:
    static void Publish(Publisher<CommonOnScreenControl>&) {}
};
