// Turns a traffic car's wheels while it drives: the first four about their
// own x axis, stopped while WheelStop is set.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class TrafficCarWheelRotator : public Component {
public:
    std::vector<Ref<GameObject>> Wheels;  // the first four are turned
    float CarWheelSpeed = 720;           // degrees per second
    bool WheelStop = false;

    // Wheels turn when true, stop when false.
    void ToggleWheelPower(bool Switch);

    static void Publish(Publisher<TrafficCarWheelRotator>& p);

protected:
    void Update() override;
};
