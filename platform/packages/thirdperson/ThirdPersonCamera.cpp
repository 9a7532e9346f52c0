#include "platform/packages/thirdperson/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float kMinDistance = 0.3f;  // never closer to the pivot than this, even against a wall
}

void ThirdPersonCamera::Publish(Publisher<ThirdPersonCamera>& p) {
    p.Op("LockToPlayer", &ThirdPersonCamera::LockToPlayer)
        .Field("target", &ThirdPersonCamera::target)
        .Field("horizontalAngle", &ThirdPersonCamera::horizontalAngle)
        .Field("verticalAngle", &ThirdPersonCamera::verticalAngle)
        .Field("distance", &ThirdPersonCamera::distance)
        .Field("height", &ThirdPersonCamera::height);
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

void ThirdPersonCamera::Place() {
    if (!target) return;
    verticalAngle = Mathf::Clamp(verticalAngle, minVerticalAngle, maxVerticalAngle);
    Quaternion rotation = Quat::Euler(verticalAngle, horizontalAngle, 0);
    Vector3 pivot = Pivot();
    Vector3 back = rotation * Vec3::back;
    float reach = distance;
    RaycastHit hit;
    if (distance > 0 && Physics::SphereCast(pivot, collisionRadius, back, hit, distance, collisionLayers,
                                            QueryTriggerInteraction::Ignore))
        reach = std::max(kMinDistance, hit.distance);
    transform().SetPositionAndRotation(pivot + back * reach, rotation);
}

void ThirdPersonCamera::LateUpdate() {
    Place();
}
