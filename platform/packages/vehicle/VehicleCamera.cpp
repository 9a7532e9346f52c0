/*
 * Keeps a yaw and a height that trail the vehicle, and rebuilds the rig's whole pose from them in
 * Pose. LateUpdate eases both values; Place sets them outright, and also runs on enabling. The
 * distance reach_ carries over between frames, which lets the camera ease out after a wall has
 * gone.
 */
#include "platform/packages/vehicle/VehicleCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/CameraClearance.h"

void VehicleCamera::Publish(Publisher<VehicleCamera>& p) {
    p.Op("Place", &VehicleCamera::Place)
        .Field("playerCar", &VehicleCamera::playerCar)
        .Field("TPSDistance", &VehicleCamera::TPSDistance)
        .Field("TPSHeight", &VehicleCamera::TPSHeight)
        .Field("currentYaw", &VehicleCamera::currentYaw)
        .Field("currentHeight", &VehicleCamera::currentHeight);
}

void VehicleCamera::OnEnable() { Place(); }

void VehicleCamera::Place() {
    if (!playerCar) return;
    currentYaw = playerCar->transform.EulerAngles().y;
    currentHeight = playerCar->transform.Position().y + TPSHeight;
    Pose(-1);
}

void VehicleCamera::LateUpdate() {
    if (!playerCar) return;
    float step = Time::deltaTime();
    const Transform& car = playerCar->transform;
    // The factor is capped at 1 so that a long frame lands on the heading: at a damping of 3, a
    // 0.5 s step gives 1.5, taken as 1.
    currentYaw = Mathf::LerpAngle(currentYaw, car.EulerAngles().y, std::min(1.0f, TPSRotationDamping * step));
    currentHeight = Mathf::Lerp(currentHeight, car.Position().y + TPSHeight, std::min(1.0f, TPSHeightDamping * step));
    Pose(step);
}

// With a step below 0 the camera jumps to its clear distance; otherwise it eases out to it.
void VehicleCamera::Pose(float step) {
    Vector3 target = playerCar->transform.Position();
    Vector3 back = Quat::Euler(0, currentYaw, 0) * Vec3::back;
    Vector3 wanted = target + back * TPSDistance;
    wanted.y = currentHeight;
    Vector3 look = target + Vec3::up * TPSLookHeight;
    Vector3 line = wanted - look;
    float length = Vec3::Magnitude(line);
    // A camera point that falls on the look point has no direction, so straight back stands in and
    // nothing is divided by zero.
    Vector3 away = length > 1e-4f ? line / length : back;
    float clear = ClearDistance(look, away, length, collisionRadius, collisionLayers, 0.5f);
    // With the default distances and a settled height, the full length is about 6.6; a wall at 3
    // sets the reach to 3 at once, and returning at 6 a second takes about 0.6 s.
    reach_ = step < 0 || reach_ < 0 ? clear : FollowDistance(reach_, clear, returnSpeed, step);
    Vector3 position = look + away * reach_;
    transform().SetPositionAndRotation(position, Quat::LookRotation(look - position));
}
