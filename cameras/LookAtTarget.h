// Points the robot's third-person camera: a second after it is shown it turns
// the camera behind the player at its own horizontal and vertical angles and
// shows the HUD; LookTo first turns its object (the player) toward a point.
#pragma once
#include "platform/engine/Component.h"

class CharacterMotor;
class ThirdPersonCamera;
class ThirdPersonInput;

class LookAtTarget : public Component {
public:
    // Set in the scene.
    Ref<ThirdPersonCamera> tpsCamera;
    Ref<ThirdPersonInput> tpsInput;
    Ref<CharacterMotor> tpsMotor;
    float HValu = 0;  // added to the target's heading, degrees
    float VValu = 0;  // the camera's pitch, degrees

    // Turns this object to face `point` about the vertical only, then LockToPlayer.
    void LookTo(Transform& point);
    // The camera behind the target's heading plus HValu, at pitch VValu; the HUD shown.
    void LockToPlayer();

    static void Publish(Publisher<LookAtTarget>&);

protected:
    void OnEnable() override;
};
