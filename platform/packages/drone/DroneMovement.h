// A drone's flight on a physics body. Eight inputs, each 0..1, steer it:
// forward, backward, leftward, rightward, upward, downward, turn left and turn
// right. It hovers where it is with none held, eases toward the speed the
// inputs ask for, turns about the vertical, and leans its model into the
// flight. It takes over the body's gravity and rotation: the body flies
// level at its heading.
//
// Unless customFeed is set it reads the keys itself: W, S, A, D (forward,
// backward, leftward, rightward), I, K (up, down), J, L (turn left, right).
#pragma once
#include "platform/engine/Component.h"

class Rigidbody;

class DroneMovement : public Component {
public:
    // Set in the scene.
    float maxForwardSpeed = 24;  // m/s
    float maxSideSpeed = 14;     // m/s
    float maxVerticalSpeed = 10; // m/s
    float responsiveness = 2.5f; // how fast the velocity eases toward the asked one, per second
    float turnSpeed = 80;        // degrees a second at a full turn input
    float maxTilt = 18;          // degrees the model leans at full speed
    float tiltSpeed = 4;         // how fast the lean follows, per second
    Ref<GameObject> tiltModel;   // the model that leans; the body itself stays level
    bool customFeed = false;     // true: another component writes the inputs

    // The eight inputs, 0..1.
    float forwardInput = 0, backwardInput = 0;
    float leftwardInput = 0, rightwardInput = 0;
    float upwardInput = 0, downwardInput = 0;
    float turnLeftInput = 0, turnRightInput = 0;

    // Run-time.
    float heading = 0;  // yaw, degrees
    float pitchLean = 0, rollLean = 0;  // the model's lean, degrees
    Ref<Rigidbody> body;  // found on the object when created

    // Takes the keys into the inputs, as every frame does without customFeed.
    void ReadKeys();
    void ResetInputs();
    // The velocity the inputs ask for, in world space.
    Vector3 WantedVelocity() const;

    static void Publish(Publisher<DroneMovement>&);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
};
