#include "forms/MoterBehaviour.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kTurnScale = 100;          // input x of 1 turns turnSpeed × 100 degrees a second
constexpr float kSpinBackInput = -0.95f;   // a stick pulled back this far turns on the spot
constexpr float kHardTurnInput = 0.7f;     // a sideways push beyond this ...
constexpr float kLowDriveInput = 0.5f;     // ... with less drive than this also drives forward
constexpr float kVelocityResponse = 20;    // how fast the body takes the wanted velocity, per second
}  // namespace

void MoterBehaviour::Publish(Publisher<MoterBehaviour>& p) {
    p.Op("Init", &MoterBehaviour::Init)
        .Op("DoFixedUpdate", &MoterBehaviour::DoFixedUpdate)
        .Op("ControlSpeed", &MoterBehaviour::ControlSpeed)
        .Field("speed", &MoterBehaviour::speed)
        .Field("turnSpeed", &MoterBehaviour::turnSpeed);
}

float MoterBehaviour::StepTime() { return Time::inFixedStep() ? Time::fixedDeltaTime() : Time::deltaTime(); }

void MoterBehaviour::Init() {
    animator = GetComponent<Animator>();
    _rigidbody = GetComponent<Rigidbody>();
    _Collider = GetComponent<Collider>();
    _audioSource = GetComponent<AudioSource>();
}

void MoterBehaviour::DoFixedUpdate() {
    float step = StepTime();
    transform().Rotate(Vec3::up, input.x * kTurnScale * turnSpeed * step);
    if (input.y < kSpinBackInput) transform().Rotate(Vec3::up, (input.x < 0 ? -1.0f : 1.0f) * turnSpeed * step * kTurnScale);
    ControlSpeed(speed);
}

void MoterBehaviour::ControlSpeed(float velocity) {
    float step = StepTime();
    Rigidbody* body = _rigidbody.get();
    if (step == 0 || input.y < 0 || !body) return;
    if (std::abs(input.x) > kHardTurnInput && std::abs(input.y) < kLowDriveInput) input.y += 0.5f;
    Vector3 desired = transform().Forward() * input.y * (velocity > 0 ? velocity : 1.0f);
    Vector3 current = body->velocity;
    body->velocity = Vec3::Lerp(current, {desired.x, current.y, desired.z}, step * kVelocityResponse);
}
