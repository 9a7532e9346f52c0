#include "platform/packages/vehicle/CarController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/vehicle/VehicleMobileButtons.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kTurnRoundSpeed = 0.5f;   // m/s: slower than this, pulling back reverses instead of braking
constexpr float kRightingTilt = 0.5f;     // radians: tipped further than this on the ground, it rights itself
constexpr int kWheels = 4;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

void CarController::Publish(Publisher<CarController>& p) {
    p.Op("ResetInputs", &CarController::ResetInputs)
        .Field("maxSpeed", &CarController::maxSpeed)
        .Field("canControl", &CarController::canControl)
        .Field("throttleInput", &CarController::throttleInput)
        .Field("brakeInput", &CarController::brakeInput)
        .Field("steerInput", &CarController::steerInput)
        .Field("handbrakeInput", &CarController::handbrakeInput)
        .Field("boostInput", &CarController::boostInput)
        .Field("speed", &CarController::speed)
        .Field("isGrounded", &CarController::isGrounded)
        .Field("wheelsOnGround", &CarController::wheelsOnGround);
}

void CarController::Awake() {
    body = GetComponent<Rigidbody>();
    if (!body) Debug::LogError("CarController on " + gameObject->name + " needs a Rigidbody");
}

void CarController::Update() {
    if (canControl) ReadControls();
}

void CarController::ReadControls() {
    namespace CPI = CrossPlatformInputManager;
    VehicleMobileButtons* pedals = mobileButtons.get();
    float pedal = CPI::GetAxis("Vertical") + (pedals ? pedals->gasInput - pedals->brakeInput : 0.0f);
    float steer = CPI::GetAxis("Horizontal") + (pedals ? pedals->steerInput : 0.0f);
    pedal = Mathf::Clamp(pedal, -1.0f, 1.0f);
    steerInput = Mathf::Clamp(steer, -1.0f, 1.0f);
    // Pulling back brakes while the car still rolls forward, and reverses once it stands.
    if (pedal < 0 && speed > kTurnRoundSpeed) {
        throttleInput = 0;
        brakeInput = -pedal;
    } else {
        throttleInput = pedal;
        brakeInput = 0;
    }
    handbrakeInput = pedals && pedals->handbrakeInput;
    boostInput = pedals && pedals->boostInput;
}

void CarController::ResetInputs() {
    throttleInput = brakeInput = steerInput = 0;
    handbrakeInput = boostInput = false;
}

// Each wheel is a ray from `suspensionTravel` above where it rests down to
// `groundCheckDistance` below it. The spring carries the wheel's share of the
// weight at rest (so the origin stays on the ground) and more the higher the
// ground pushes the wheel; it never pulls the body down.
void CarController::Suspend() {
    Rigidbody& rb = *body;
    const Transform& t = transform();
    Vector3 up = t.Up();
    float weight = -Physics::gravity().y;
    float share = rb.mass / kWheels;
    wheelsOnGround = 0;
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f}) {
            Vector3 rest = t.TransformPoint({side * wheelHalfTrack, 0, end * wheelHalfBase});
            RaycastHit hit;
            if (!Physics::Raycast(rest + up * suspensionTravel, -up, hit, suspensionTravel + groundCheckDistance,
                                  groundLayers, QueryTriggerInteraction::Ignore))
                continue;
            ++wheelsOnGround;
            float raised = suspensionTravel - hit.distance;  // above its rest: pushed up by the ground
            float rising = glm::dot(rb.GetPointVelocity(rest), up);
            float push = weight + suspensionStiffness * raised - suspensionDamping * rising;
            if (push > 0) rb.AddForceAtPosition(up * (share * push), rest);
        }
    isGrounded = wheelsOnGround > 0;
}

void CarController::FixedUpdate() {
    Rigidbody* rb = body.get();
    if (!rb || rb->isKinematic) return;
    Suspend();
    Drive(Time::fixedDeltaTime());
}

void CarController::Drive(float step) {
    Rigidbody& rb = *body;
    Vector3 forward = Vec3::Normalized(Flat(transform().Forward()));
    if (forward == Vec3::zero) forward = Vec3::Normalized(Flat(-transform().Up()));  // standing on its nose
    Vector3 right{forward.z, 0, -forward.x};
    Vector3 v = rb.velocity;
    float along = glm::dot(v, forward);
    float across = glm::dot(v, right);
    Vector3 vertical{0, v.y, 0};

    // Turning the body upright about the axis between its up and the world's.
    Vector3 up = transform().Up();
    Vector3 axis = glm::cross(up, Vec3::up);
    float tilt = std::atan2(Vec3::Magnitude(axis), glm::dot(up, Vec3::up));
    Vector3 righting = Vec3::Normalized(axis) * tilt * uprightRate;

    if (!isGrounded) {
        rb.angularVelocity = {righting.x, rb.angularVelocity.y, righting.z};
        speed = along;
        return;
    }

    float boost = boostInput ? boostMultiplier : 1.0f;
    float target = throttleInput >= 0 ? throttleInput * maxSpeed * boost : throttleInput * maxReverseSpeed;
    float rate = throttleInput != 0 ? engineAcceleration * boost * std::abs(throttleInput) : coastDeceleration;
    if (along * target < 0) rate = std::max(rate, brakeDeceleration);  // the engine fights the roll first
    along = Mathf::MoveTowards(along, target, rate * step);
    along = Mathf::MoveTowards(along, 0, brakeDeceleration * brakeInput * step);
    if (handbrakeInput) along = Mathf::MoveTowards(along, 0, handbrakeDeceleration * step);
    float grip = handbrakeInput ? handbrakeGrip : tyreGrip;
    across *= std::max(0.0f, 1.0f - grip * step);
    rb.velocity = forward * along + right * across + vertical;

    // The steering turns the car the way it rolls, fully from fullSteerSpeed on.
    // Pushed against a wall it barely rolls: the throttle then turns it at half
    // rate the way it pushes, so steering frees it.
    float roll = Mathf::Clamp01(std::abs(along) / fullSteerSpeed) * (along < 0 ? -1.0f : 1.0f);
    float push = 0.5f * throttleInput;
    if (std::abs(push) > std::abs(roll)) roll = push;
    float yawRate = steerInput * steerRate * roll * Mathf::Deg2Rad;
    // On its wheels the springs hold it level (and tip it up a kerb); only a
    // body tipped far over is turned back upright.
    Vector3 spin = tilt > kRightingTilt ? righting : rb.angularVelocity;
    rb.angularVelocity = {spin.x, yawRate, spin.z};
    speed = along;
}
