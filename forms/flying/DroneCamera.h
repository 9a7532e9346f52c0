// The flying car's camera: the drone package's follow camera as it stands
// (its set-up when created, its first- or third-person follow and scroll
// steps every physics step, its choice of the drone to follow every frame).
#pragma once
#include "platform/packages/drone/DroneFollowCamera.h"

class DroneCamera : public DroneFollowCamera {
public:
    static void Publish(Publisher<DroneCamera>& p) { p.Inherit<DroneFollowCamera>(); }
};
