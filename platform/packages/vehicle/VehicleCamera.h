// The vehicle's follow camera: a rig that stays TPSDistance behind and
// TPSHeight above its vehicle, swings round after the vehicle's heading with
// some lag, and looks at a point above the vehicle. The Camera itself sits on
// a child of the rig. When shown it starts right behind the vehicle.
#pragma once
#include "platform/engine/Component.h"

class VehicleCamera : public Component {
public:
    // Set in the scene.
    Ref<GameObject> playerCar;     // followed; held by its object, since a Transform is no Object
    float TPSDistance = 6.5f;      // behind the vehicle
    float TPSHeight = 2.2f;        // above the vehicle's origin
    float TPSLookHeight = 1.0f;    // the point looked at, above the origin
    float TPSRotationDamping = 3;  // how fast it swings round after the heading, per second
    float TPSHeightDamping = 5;    // how fast it follows rises and falls, per second

    // Run-time.
    float currentYaw = 0;     // degrees: the heading it looks along
    float currentHeight = 0;  // of the rig, world y

    // Puts the rig straight behind its vehicle now.
    void Place();

    static void Publish(Publisher<VehicleCamera>&);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Pose();
};
