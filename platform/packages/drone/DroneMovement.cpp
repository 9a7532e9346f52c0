/*
 * Turns eight steering inputs into the velocity, heading and model lean of a physics body. Update
 * fills the inputs from the keyboard each frame unless customFeed leaves them to another writer,
 * and FixedUpdate uses whatever values stand there at each physics step. The heading is the source
 * of yaw for both the body's rotation and the direction of flight, so a turn also bends the path.
 */
#include "platform/packages/drone/DroneMovement.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace {
float Held(KeyCode key) { return Input::GetKey(key) ? 1.0f : 0.0f; }
}  // namespace

void DroneMovement::Publish(Publisher<DroneMovement>& p) {
    p.Op("ResetInputs", &DroneMovement::ResetInputs)
        .Field("customFeed", &DroneMovement::customFeed)
        .Field("forwardInput", &DroneMovement::forwardInput)
        .Field("backwardInput", &DroneMovement::backwardInput)
        .Field("leftwardInput", &DroneMovement::leftwardInput)
        .Field("rightwardInput", &DroneMovement::rightwardInput)
        .Field("upwardInput", &DroneMovement::upwardInput)
        .Field("downwardInput", &DroneMovement::downwardInput)
        .Field("turnLeftInput", &DroneMovement::turnLeftInput)
        .Field("turnRightInput", &DroneMovement::turnRightInput)
        .Field("heading", &DroneMovement::heading);
}

void DroneMovement::Awake() {
    body = GetComponent<Rigidbody>();
    if (!body) {
        Debug::LogError("DroneMovement on " + gameObject->name + " needs a Rigidbody");
        return;
    }
    // Gravity would drag the drone out of its hover, and without the freeze a collision could spin
    // it. The flag is OR-ed in so that constraints set in the scene stay.
    body->useGravity = false;
    body->constraints |= RigidbodyConstraints::FreezeRotation;
}

// A drone brought out anew flies on at the heading it was placed with.
void DroneMovement::OnEnable() { heading = transform().EulerAngles().y; }

void DroneMovement::Update() {
    if (!customFeed) ReadKeys();
}

void DroneMovement::ReadKeys() {
    forwardInput = Held(KeyCode::W);
    backwardInput = Held(KeyCode::S);
    leftwardInput = Held(KeyCode::A);
    rightwardInput = Held(KeyCode::D);
    upwardInput = Held(KeyCode::I);
    downwardInput = Held(KeyCode::K);
    turnLeftInput = Held(KeyCode::J);
    turnRightInput = Held(KeyCode::L);
}

// With customFeed off the zeros last until the next Update, which reads the keys again.
void DroneMovement::ResetInputs() {
    forwardInput = backwardInput = leftwardInput = rightwardInput = 0;
    upwardInput = downwardInput = turnLeftInput = turnRightInput = 0;
}

Vector3 DroneMovement::WantedVelocity() const {
    // Opposite inputs cancel out. The axes are not normalised together: with the default speeds,
    // full forward and full right give (14, 0, 24), about 27.8 m/s.
    Vector3 local{(rightwardInput - leftwardInput) * maxSideSpeed, (upwardInput - downwardInput) * maxVerticalSpeed,
                  (forwardInput - backwardInput) * maxForwardSpeed};
    return Quat::Euler(0, heading, 0) * local;
}

void DroneMovement::FixedUpdate() {
    Rigidbody* rb = body.get();
    if (!rb || rb->isKinematic) return;
    float step = Time::fixedDeltaTime();
    // Wrapped so that long turning cannot grow the angle: at 80 degrees a second and a 0.02 s
    // step, 359.5 plus 1.6 becomes 1.1.
    heading = Mathf::Repeat(heading + (turnRightInput - turnLeftInput) * turnSpeed * step, 360.0f);
    rb->MoveRotation(Quat::Euler(0, heading, 0));
    rb->angularVelocity = Vec3::zero;
    rb->velocity = Vec3::Lerp(rb->velocity, WantedVelocity(), responsiveness * step);

    // Capped at 1 so a long step lands on the wanted lean instead of swinging past it.
    float ease = std::min(1.0f, tiltSpeed * step);
    pitchLean = Mathf::Lerp(pitchLean, (forwardInput - backwardInput) * maxTilt, ease);
    rollLean = Mathf::Lerp(rollLean, (leftwardInput - rightwardInput) * maxTilt, ease);
    if (tiltModel) tiltModel->transform.SetLocalEulerAngles({pitchLean, 0, rollLean});
}
