// The desktop orbit camera: while the left mouse button is held the mouse
// turns it round its target and the wheel moves it in and out, within its
// pitch and distance limits.
#pragma once
#include "platform/engine/Component.h"

class MouseOrbitController : public Component {
public:
    // Set in the scene.
    Ref<GameObject> Target;
    float Distance = 5;
    float XSpeed = 120, YSpeed = 120;
    float YMinLimit = 20, YMaxLimit = 80;   // pitch, degrees
    float DistanceMin = 0.5f, DistanceMax = 15;

    // Run-time: the current yaw and pitch, degrees.
    float _x = 0, _y = 0;

    static void Publish(Publisher<MouseOrbitController>&);

protected:
    void Start() override;
    void LateUpdate() override;
};
