// Spinning props: signs, fans, turbines.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

// Turns about the vertical at 100 degrees a second, keeping any tilt it started with.
class Rotate : public Component {
public:
    Vector3 angle{0};  // its world Euler angles, as they run

protected:
    void Start() override;
    void Update() override;
};

// Turns about its own up axis at Speed degrees a second.
class Rotator : public Component {
public:
    float Speed = 0;

    static void Publish(Publisher<Rotator>& p);

protected:
    void Update() override;
};
