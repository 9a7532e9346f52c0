#include "cameras/CustomCharacterCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kInputDeadZone = 0.001f;
constexpr float kMovedDistance = 0.01f;    // a focus point nearer than this to its focus is not relaxed
constexpr float kShortestCast = 1e-4f;     // a cast shorter than this has no direction: nothing to sweep
}  // namespace

void CustomCharacterCamera::Publish(Publisher<CustomCharacterCamera>& p) {
    p.Field("Focus", &CustomCharacterCamera::Focus)
        .Field("FocusRadius", &CustomCharacterCamera::FocusRadius)
        .Field("Distance", &CustomCharacterCamera::Distance)
        .Field("FocusCentering", &CustomCharacterCamera::FocusCentering)
        .Field("OrbitAngles", &CustomCharacterCamera::OrbitAngles)
        .Field("RotationSpeed", &CustomCharacterCamera::RotationSpeed)
        .Field("MinVerticalAngle", &CustomCharacterCamera::MinVerticalAngle)
        .Field("MaxVerticalAngle", &CustomCharacterCamera::MaxVerticalAngle)
        .Field("AlignmentDelayTime", &CustomCharacterCamera::AlignmentDelayTime)
        .Field("AlignmentSmoothingRange", &CustomCharacterCamera::AlignmentSmoothingRange)
        .Field("FocusPoint", &CustomCharacterCamera::FocusPoint)
        .Field("LastManualRotationTime", &CustomCharacterCamera::LastManualRotationTime);
}

float CustomCharacterCamera::GetAngle(float x, float y) {
    float angle = std::acos(std::clamp(y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    return x < 0 ? 360 - angle : angle;
}

void CustomCharacterCamera::Awake() {
    // A designer's minimum above the maximum raises the maximum to it.
    if (MaxVerticalAngle < MinVerticalAngle) MaxVerticalAngle = MinVerticalAngle;
    RegularCamera = GetComponent<Camera>();
    if (Focus) FocusPoint = Focus->transform.Position();
    transform().SetLocalRotation(Quat::Euler(OrbitAngles.x, OrbitAngles.y, 0));
}

// A form's camera shown at a transformation looks along the new form's heading, not the old view's.
void CustomCharacterCamera::OnEnable() {
    if (!StartBehindFocus || !Focus) return;
    FocusPoint = Focus->transform.Position();
    OrbitAngles.y = Mathf::Repeat(Focus->transform.EulerAngles().y, 360);
    transform().SetLocalRotation(Quat::Euler(OrbitAngles.x, OrbitAngles.y, 0));
}

void CustomCharacterCamera::LateUpdate() {
    if (!Focus) return;
    UpdateFocusPoint();
    if (ManualRotation() || AutomaticRotation()) {
        ConstrainAngles();
        LookRotation = Quat::Euler(OrbitAngles.x, OrbitAngles.y, 0);
    } else {
        LookRotation = transform().LocalRotation();
    }
    Vector3 lookDirection = LookRotation * Vec3::forward;
    Vector3 lookPosition = FocusPoint - lookDirection * Distance;
    transform().SetPositionAndRotation(ClearPosition(lookPosition, lookDirection), LookRotation);
}

void CustomCharacterCamera::UpdateFocusPoint() {
    PreviousFocusPoint = FocusPoint;
    Vector3 target = Focus->transform.Position();
    if (FocusRadius <= 0) {
        FocusPoint = target;
        return;
    }
    float distance = Vec3::Distance(target, FocusPoint);
    float t = 1;
    if (distance > kMovedDistance && FocusCentering > 0) t = std::pow(1 - FocusCentering, Time::deltaTime());
    if (distance > FocusRadius) t = std::min(t, FocusRadius / distance);
    FocusPoint = Vec3::Lerp(target, FocusPoint, t);
}

bool CustomCharacterCamera::ManualRotation() {
    Vector2 input{CrossPlatformInputManager::GetAxis("Vertical Camera"),
                  CrossPlatformInputManager::GetAxis("Horizontal Camera")};
    if (std::abs(input.x) <= kInputDeadZone && std::abs(input.y) <= kInputDeadZone) return false;
    OrbitAngles += RotationSpeed * Time::unscaledDeltaTime() * input;
    LastManualRotationTime = Time::unscaledTime();
    return true;
}

bool CustomCharacterCamera::AutomaticRotation() {
    if (Time::unscaledTime() - LastManualRotationTime < AlignmentDelayTime) return false;
    Vector2 movement{FocusPoint.x - PreviousFocusPoint.x, FocusPoint.z - PreviousFocusPoint.z};
    float movedSquared = glm::dot(movement, movement);
    if (movedSquared < NegligibleMovementVector) return false;
    movement /= std::sqrt(movedSquared);
    float heading = GetAngle(movement.x, movement.y);
    float delta = std::abs(Mathf::DeltaAngle(OrbitAngles.y, heading));
    float step = RotationSpeed * std::min(Time::unscaledDeltaTime(), movedSquared);
    // Slow near the heading, and near its opposite: a focus running at the camera turns it gently.
    if (delta < AlignmentSmoothingRange)
        step *= delta / AlignmentSmoothingRange;
    else if (180 - delta < AlignmentSmoothingRange)
        step *= (180 - delta) / AlignmentSmoothingRange;
    OrbitAngles.y = Mathf::MoveTowardsAngle(OrbitAngles.y, heading, step);
    return true;
}

void CustomCharacterCamera::ConstrainAngles() {
    OrbitAngles.x = Mathf::Clamp(OrbitAngles.x, MinVerticalAngle, MaxVerticalAngle);
    if (OrbitAngles.y < 0)
        OrbitAngles.y += 360;
    else if (OrbitAngles.y >= 360)
        OrbitAngles.y -= 360;
}

// Sweeps the near plane's rectangle from the focus itself out to where the
// camera would stand. On a hit the camera itself stands where the rectangle
// met the wall, its near plane further in: standing a near-plane distance
// further out, as the rectangle's own place would have it, the camera stood
// inside the wall and drew its inner faces.
Vector3 CustomCharacterCamera::ClearPosition(Vector3 lookPosition, Vector3 lookDirection) const {
    const Camera* camera = RegularCamera.get();
    float nearPlane = camera ? camera->nearClipPlane : 0;
    Vector3 rectOffset = lookDirection * nearPlane;
    Vector3 rectPosition = lookPosition + rectOffset;
    Vector3 castFrom = Focus->transform.Position();
    Vector3 castLine = rectPosition - castFrom;
    float castDistance = Vec3::Magnitude(castLine);
    if (castDistance < kShortestCast) return lookPosition;
    Vector3 castDirection = castLine / castDistance;

    float halfHeight = camera ? nearPlane * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) : 0;
    float halfWidth = camera ? halfHeight * camera->aspect() : 0;
    RaycastHit hit;
    // Triggers (sensors, pickups) are no walls.
    if (Physics::BoxCast(castFrom, {halfWidth, halfHeight, 0}, castDirection, hit, LookRotation, castDistance,
                         ObstructionMask, QueryTriggerInteraction::Ignore))
        return castFrom + castDirection * hit.distance;
    return lookPosition;
}
