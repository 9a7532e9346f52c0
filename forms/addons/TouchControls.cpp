/*
 * Turns a display model in small steps each frame, and holds back the robot input's swipe camera
 * through a flag on that input. Both components do their tidying in OnDisable, so switching the
 * object off is what ends their effect.
 */
#include "forms/addons/TouchControls.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"

namespace {
constexpr float kSwipeDeadZone = 0.15f;
constexpr float kIdleTurn = 20;  // degrees per second while canRotate
}  // namespace

void TrackPadRotation::Update() {
    Transform& t = transform();
    const float dt = Time::deltaTime();
    const float swipe = CrossPlatformInputManager::GetAxis("Mouse X");
    // Multiplying on the right turns the model about its own up axis. A swipe of 0.5 at speed 10
    // over 0.02 s gives 0.1 degrees; one of exactly 0.15 is ignored.
    if (std::abs(swipe) > kSwipeDeadZone)
        t.SetLocalRotation(t.LocalRotation() * Quat::AngleAxis(swipe * rotationSpeed * dt, Vec3::up));
    // Added on top of any swipe; alone, it makes a full turn in 18 s.
    if (canRotate) t.SetLocalRotation(t.LocalRotation() * Quat::AngleAxis(kIdleTurn * dt, Vec3::up));
}

void TrackPadRotation::OnDisable() { transform().SetLocalRotation(Quat::Euler(startRotation)); }

void TrackPadRotation::Publish(Publisher<TrackPadRotation>& p) {
    p.Field("rotationSpeed", &TrackPadRotation::rotationSpeed)
        .Field("canRotate", &TrackPadRotation::canRotate)
        .Field("startRotation", &TrackPadRotation::startRotation);
}

void SwipeCameraInputHalt::OnEnable() {
    if (ThirdPersonInput* input = TPI.get()) input->haltCameraInput = true;
}

void SwipeCameraInputHalt::OnDisable() {
    // With releaseInputOnDisable off, the halt outlasts this component until something else clears
    // it.
    if (!releaseInputOnDisable) return;
    if (ThirdPersonInput* input = TPI.get()) input->haltCameraInput = false;
}

void SwipeCameraInputHalt::Publish(Publisher<SwipeCameraInputHalt>& p) {
    p.Field("releaseInputOnDisable", &SwipeCameraInputHalt::releaseInputOnDisable);
}
