#include "platform/packages/thirdperson/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/CameraClearance.h"

namespace {
constexpr float kMinDistance = 0.3f;  // never closer to the pivot than this, even against a wall
}

void ThirdPersonCamera::Publish(Publisher<ThirdPersonCamera>& p) {
    p.Op("LockToPlayer", &ThirdPersonCamera::LockToPlayer)
        .Field("target", &ThirdPersonCamera::target)
        .Field("horizontalAngle", &ThirdPersonCamera::horizontalAngle)
        .Field("verticalAngle", &ThirdPersonCamera::verticalAngle)
        .Field("distance", &ThirdPersonCamera::distance)
        .Field("height", &ThirdPersonCamera::height)
        .Field("shoulder", &ThirdPersonCamera::shoulder)
        .Field("convergeDistance", &ThirdPersonCamera::convergeDistance);
}

void ThirdPersonCamera::LockToPlayer() {
    if (!target) return;
    horizontalAngle = target->transform.EulerAngles().y;
    Place();
}

void ThirdPersonCamera::Turn(float yawDegrees, float pitchDegrees) {
    horizontalAngle = Mathf::Repeat(horizontalAngle + yawDegrees, 360.0f);
    verticalAngle = Mathf::Clamp(verticalAngle + pitchDegrees, minVerticalAngle, maxVerticalAngle);
}

Vector3 ThirdPersonCamera::Pivot() const {
    return target ? target->transform.Position() + Vec3::up * height : transform().Position();
}

Vector3 ThirdPersonCamera::FlatForward() const {
    float yaw = horizontalAngle * Mathf::Deg2Rad;
    return {std::sin(yaw), 0, std::cos(yaw)};
}

Vector3 ThirdPersonCamera::FlatRight() const {
    float yaw = horizontalAngle * Mathf::Deg2Rad;
    return {std::cos(yaw), 0, -std::sin(yaw)};
}

Ray ThirdPersonCamera::AimRay() const {
    return Ray(transform().Position(), transform().Forward());
}

void ThirdPersonCamera::Place() { Pose(-1); }

// With a step below 0 the camera jumps to its clear distance; otherwise it eases out to it.
void ThirdPersonCamera::Pose(float step) {
    if (!target) return;
    verticalAngle = Mathf::Clamp(verticalAngle, minVerticalAngle, maxVerticalAngle);
    Quaternion rotation = Quat::Euler(verticalAngle, horizontalAngle, 0);
    Vector3 pivot = Pivot();
    // Over the shoulder, but not through a wall beside the target, and a
    // radius clear of it, so the cast back does not start against the wall.
    Vector3 side = rotation * Vec3::right;
    float aside = shoulder > 0
                      ? std::max(0.0f, ClearDistance(pivot, side, shoulder + collisionRadius, collisionRadius,
                                                     collisionLayers) - collisionRadius)
                      : 0.0f;
    Vector3 eye = pivot + side * aside;
    Vector3 back = rotation * Vec3::back;
    float clear = ClearDistance(eye, back, distance, collisionRadius, collisionLayers, kMinDistance);
    reach_ = step < 0 || reach_ < 0 ? clear : FollowDistance(reach_, clear, returnSpeed, step);
    Vector3 at = eye + back * reach_;
    // Beside the pivot, the view turns in toward a point on the pivot's line,
    // so the shots through the crosshair meet what the target faces.
    Quaternion look = rotation;
    if (aside > 0 && convergeDistance > 0)
        look = Quat::LookRotation(pivot - back * convergeDistance - at, rotation * Vec3::up);
    transform().SetPositionAndRotation(at, look);
}

void ThirdPersonCamera::LateUpdate() { Pose(Time::unscaledDeltaTime()); }
