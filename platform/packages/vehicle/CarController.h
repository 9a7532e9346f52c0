// A car on a physics body. Throttle, brake and steering come from the named
// axes "Vertical" and "Horizontal" and from its mobile button set; the car
// drives along its heading, turns with the steering in proportion to its
// speed, holds its tyres against sliding sideways and rights itself on its
// wheels. It stands on four ray wheels under the corners of its body, each a
// spring with a damper, so a wheel rides up a kerb and lifts the body over
// it. In the air it only falls.
//
// Needs a Rigidbody (and a collider for its body, clear of the ground by more
// than the kerbs it should climb) on its object; the object's origin is where
// the wheels touch the ground at rest. A kinematic body is left alone.
#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/Layers.h"

class Rigidbody;
class VehicleMobileButtons;

namespace VehicleLayers {
// What the wheels stand on: everything but the player's own forms.
inline constexpr int Ground = ~(LayerMask::Of(Layers::Player) | LayerMask::Of(Layers::IgnoreRaycast));
}  // namespace VehicleLayers

class CarController : public Component {
public:
    // Set in the scene.
    float maxSpeed = 28;              // m/s forward at full throttle
    float maxReverseSpeed = 8;        // m/s backward
    float engineAcceleration = 9;     // m/s² at full throttle
    float brakeDeceleration = 25;     // m/s² at full brake (and when the throttle turns the car round)
    float coastDeceleration = 2;      // m/s² with no pedal held
    float handbrakeDeceleration = 12; // m/s² while the handbrake is held
    float steerRate = 75;             // degrees a second of turn at full steering
    float fullSteerSpeed = 6;         // m/s from which the steering turns at its full rate
    float tyreGrip = 8;               // how fast sideways sliding dies out, per second
    float handbrakeGrip = 1.5f;       // the same with the handbrake held: the tail slides
    float uprightRate = 5;            // how fast it rights itself, per second
    float groundCheckDistance = 0.5f; // how far below the origin still counts as on the wheels
    float wheelHalfTrack = 0.9f;      // the wheels stand this far either side of the middle
    float wheelHalfBase = 1.35f;      // and this far ahead and behind it
    float suspensionTravel = 0.35f;   // how far a wheel rides up above where it rests
    float suspensionStiffness = 160;  // m/s² per metre a wheel is pushed up, for its share of the mass
    float suspensionDamping = 14;     // m/s² per m/s the wheel moves up or down
    int groundLayers = VehicleLayers::Ground;
    float boostMultiplier = 1.6f;     // top speed and acceleration while boosting
    Ref<VehicleMobileButtons> mobileButtons;  // the on-screen pedals, when it has a set
    bool canControl = true;           // false: the inputs are left as another component writes them

    // Inputs, read from the controls each frame while canControl.
    float throttleInput = 0;  // -1 full reverse .. 1 full throttle
    float brakeInput = 0;     // 0..1
    float steerInput = 0;     // -1 full left .. 1 full right
    bool handbrakeInput = false;
    bool boostInput = false;

    // Run-time.
    float speed = 0;  // m/s along the heading after the last physics step; negative backward
    bool isGrounded = false;
    int wheelsOnGround = 0;
    Ref<Rigidbody> body;  // found on the object when created

    // Takes the controls into the inputs, as every frame does.
    void ReadControls();
    // Zeroes every input.
    void ResetInputs();

    static void Publish(Publisher<CarController>&);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // Casts each wheel and pushes the body up on the wheels that touch the ground.
    void Suspend();
    void Drive(float step);
};
