// The vehicle's follow camera: a rig that stays TPSDistance behind and
// TPSHeight above its vehicle, swings round after the vehicle's heading with
// some lag, and looks at a point above the vehicle. The Camera itself sits on
// a child of the rig. When shown it starts right behind the vehicle. A wall
// between the vehicle and the camera pulls the camera in front of it at once;
// once the way is clear it eases back out. People and cars about the vehicle
// are no walls: a walker stopped behind the car leaves the camera where it is.
#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/CameraClearance.h"

class VehicleCamera : public Component {
public:
    // Set in the scene.
    Ref<GameObject> playerCar;     // followed; held by its object, since a Transform is no Object
    float TPSDistance = 6.5f;      // behind the vehicle
    float TPSHeight = 2.2f;        // above the vehicle's origin
    float TPSLookHeight = 1.0f;    // the point looked at, above the origin
    float TPSRotationDamping = 3;  // how fast it swings round after the heading, per second
    float TPSHeightDamping = 5;    // how fast it follows rises and falls, per second
    float collisionRadius = 0.4f;  // keeps the near plane out of walls
    float returnSpeed = 6;         // metres a second back out once the way is clear
    // What pulls the camera in: everything but the player, the people and the vehicles about it.
    int collisionLayers = kCameraBlockers;

    // Run-time.
    float currentYaw = 0;     // degrees: the heading it looks along
    float currentHeight = 0;  // of the rig, world y

    // Puts the rig straight behind its vehicle now.
    void Place();

    static void Publish(Publisher<VehicleCamera>&);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Pose(float step);

    float reach_ = -1;  // the distance kept from the point looked at; below 0 until placed
};
