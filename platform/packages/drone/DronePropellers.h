// The drone's propellers: each spins about its own up axis at an idle rate,
// faster with the climb input and, for each propeller, faster or slower by
// where it sits against the way the drone is pushed (the rear ones spin up to
// tip the nose forward, the left ones to roll right, one diagonal pair to turn).
//
// Its steps are public so a game component built on it can run them itself.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class DroneMovement;

class DronePropellers : public Component {
public:
    // Set in the scene.
    std::vector<Ref<GameObject>> propellers;
    float idleSpeed = 900;         // degrees a second
    float climbSpeed = 900;        // added at full climb input
    float differentialSpeed = 600; // added or taken away by the steering inputs

    // Run-time.
    Ref<DroneMovement> drone;  // found on the object or a parent at set-up
    float baseSpeed = 0;       // degrees a second this frame, before the differential
    std::vector<float> speeds; // per propeller, degrees a second this frame

    // Finds the drone and sizes the speeds.
    void SetUp();
    // The common spin from the climb input.
    void RotationInputStep();
    // Each propeller's share of the steering, and its turn this frame.
    void RotationDifferentialStep(float step);

    static void Publish(Publisher<DronePropellers>&);

protected:
    void Awake() override;
    void Update() override;
};
