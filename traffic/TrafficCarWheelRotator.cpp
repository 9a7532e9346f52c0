/*
 * Turns the listed wheels a little on each frame, by an angle scaled to the frame's length, so the
 * speed does not depend on the frame rate.
 */
#include "traffic/TrafficCarWheelRotator.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void TrafficCarWheelRotator::ToggleWheelPower(bool Switch) { WheelStop = !Switch; }

void TrafficCarWheelRotator::Update() {
    if (WheelStop) return;
    // At 720 degrees per second, a frame of 0.02 s turns each wheel by 14.4 degrees.
    const Quaternion turn = Quat::AngleAxis(CarWheelSpeed * Time::deltaTime(), Vec3::right);
    // A list shorter than four is turned whole.
    const size_t turned = std::min<size_t>(Wheels.size(), 4);
    for (size_t i = 0; i < turned; ++i)
        if (GameObject* wheel = Wheels[i].get())
            wheel->transform.SetLocalRotation(wheel->transform.LocalRotation() * turn);
}

void TrafficCarWheelRotator::Publish(Publisher<TrafficCarWheelRotator>& p) {
    p.Op("ToggleWheelPower", &TrafficCarWheelRotator::ToggleWheelPower)
        .Field("CarWheelSpeed", &TrafficCarWheelRotator::CarWheelSpeed)
        .Field("WheelStop", &TrafficCarWheelRotator::WheelStop);
}
