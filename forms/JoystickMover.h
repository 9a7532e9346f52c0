// Drives a creature mover from the on-screen joystick: each physics step the
// axes "Horizontal" and "Vertical" become its input. The tiger moves with it
// until its animal layer (run animation, sound, attack) takes its place.
#pragma once
#include "forms/MoterBehaviour.h"

class JoystickMover : public MoterBehaviour {
public:
    static void Publish(Publisher<JoystickMover>& p) { p.Inherit<MoterBehaviour>(); }

protected:
    void Awake() override { Init(); }
    void FixedUpdate() override;
};
