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
constexpr float kProbeStart = 0.5f;       // the ground probe starts this far above the origin
constexpr float kTurnRoundSpeed = 0.5f;   // m/s: slower than this, pulling back reverses instead of braking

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
        .Field("isGrounded", &CarController::isGrounded);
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

void CarController::CheckGround() {
    Vector3 origin = transform().Position() + Vec3::up * kProbeStart;
    isGrounded = Physics::Raycast(origin, Vec3::down, kProbeStart + groundCheckDistance, groundLayers,
                                  QueryTriggerInteraction::Ignore);
}

void CarController::FixedUpdate() {
    Rigidbody* rb = body.get();
    if (!rb || rb->isKinematic) return;
    CheckGround();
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
    rb.angularVelocity = {righting.x, yawRate, righting.z};
    speed = along;
}
