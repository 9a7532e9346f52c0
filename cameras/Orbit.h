// A camera that circles its player with the "Mouse X" axis, looking at it.
#pragma once
#include "platform/engine/Component.h"

class Orbit : public Component {
public:
    // Set in the scene.
    float turnSpeed = 2.7f;  // degrees per unit of "Mouse X"
    Ref<GameObject> player;
    // Run-time: from the player to the camera. Taken at start from the
    // player's place, so the player is meant to stand at the origin.
    Vector3 offset{0};

    static void Publish(Publisher<Orbit>&);

protected:
    void Start() override;
    void LateUpdate() override;
};
