#include "platform/packages/vehicle/VehicleCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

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
    Pose();
}

void VehicleCamera::LateUpdate() {
    if (!playerCar) return;
    float step = Time::deltaTime();
    const Transform& car = playerCar->transform;
    currentYaw = Mathf::LerpAngle(currentYaw, car.EulerAngles().y, std::min(1.0f, TPSRotationDamping * step));
    currentHeight = Mathf::Lerp(currentHeight, car.Position().y + TPSHeight, std::min(1.0f, TPSHeightDamping * step));
    Pose();
}

void VehicleCamera::Pose() {
    Vector3 target = playerCar->transform.Position();
    Vector3 back = Quat::Euler(0, currentYaw, 0) * Vec3::back;
    Vector3 position = target + back * TPSDistance;
    position.y = currentHeight;
    Vector3 look = target + Vec3::up * TPSLookHeight;
    transform().SetPositionAndRotation(position, Quat::LookRotation(look - position));
}
