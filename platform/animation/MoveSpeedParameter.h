// Feeds an animator the speed its object moves over the ground: each frame
// the horizontal distance moved over the frame's time goes to a float
// parameter, so a walk cycle can follow whatever moves the body (physics, a
// navigation agent, a script) without that mover knowing of the animation.
#pragma once
#include <string>

#include "platform/engine/Component.h"

class Animator;

class MoveSpeedParameter : public Component {
public:
    std::string parameter = "MoveSpeed";
    float smoothing = 12;  // per second: how fast the reading follows a change of pace

    // Run-time.
    float speed = 0;  // m/s, smoothed

    static void Publish(Publisher<MoveSpeedParameter>& p);

private:
    void OnEnable() override;
    void Update() override;

    Ref<Animator> animator_;
    Vector3 last_{0};
    std::string parameterName_;  // the name parameterId_ was looked up for
    int parameterId_ = -1;
};
