// Sets the robot's third-person camera to fixed angles when shown, after
// turning the player toward this object (a quest's view of its target).
#pragma once
#include "platform/engine/Component.h"

class ThirdPersonCamera;

class TPCValues_H_V : public Component {
public:
    // Set in the scene.
    Ref<ThirdPersonCamera> tpsCamera;
    float HValu = 0;  // the camera's heading, degrees
    float VValu = 0;  // its pitch, degrees

    static void Publish(Publisher<TPCValues_H_V>&);

protected:
    void OnEnable() override;
};
