// The sprint button: while "Sprint" is held the character walks and animates
// at SprintSpeed, the joystick is held at full forward (its picture stops
// taking touches) and the trails and warp effect show.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class Image;
class Joystick;
class WalkingCharacter;

class SprintAddOn : public Component {
public:
    // Set in the scene.
    Ref<Joystick> JoystickInput;
    Ref<Image> JoyStickImage;
    Ref<WalkingCharacter> CharacterController;
    std::vector<Ref<GameObject>> BlurryTrails;
    Ref<GameObject> Warp;
    bool UseBlurryTrails = false;
    bool UseWarp = false;
    float SprintSpeed = 1.6f;  // the speed factor while sprinting

    void ToggleBlurryTrails(bool Activate);

    static void Publish(Publisher<SprintAddOn>& p);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartSprint();
    void EndSprint();
    bool sprinting_ = false;  // the button went down here and has not come up
};

// The comic speed lines shown while "Run" is held.
class SprintAddOnVariant : public Component {
public:
    Ref<GameObject> BlurryComicStrip;

    static void Publish(Publisher<SprintAddOnVariant>& p);

protected:
    void Update() override;
};

// Marks the robot's sprint controls; no behaviour.
class RobotSprint : public Component {
public:
    static void Publish(Publisher<RobotSprint>&) {}
};
