// The walking character: the speed factors that add-ons (the sprint) turn up,
// and the bridge from the motor to the animator: "Speed" (horizontal m/s) and
// "Grounded" each frame, playback speed = animationSpeedFactor.
#pragma once
#include <string>

#include "platform/engine/Component.h"

class Animator;
class CharacterMotor;

class WalkingCharacter : public Component {
public:
    float animationSpeedFactor = 1;  // the animator's playback speed
    float moveSpeedFactor = 1;       // scales the motor's walk and run speeds
    std::string speedParameter = "Speed";
    std::string groundedParameter = "Grounded";

    static void Publish(Publisher<WalkingCharacter>&);

private:
    void Awake() override;
    void Update() override;

    Ref<CharacterMotor> motor_;
    Ref<Animator> animator_;
};
