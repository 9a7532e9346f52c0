// A traffic car's temper: a hostile car struck while no traffic robot is out
// turns into the fighting robot (once a visit: nothing clears the hub's
// TrafficRobotActive), and is taken off the street 0.9 s later.
#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

class TrafficCarBehavior : public Component {
public:
    int Randomizer = 0;  // a random 0 to 2 at start; nothing reads it
    Color RobotMaterialColor = Color::white();  // the robot's paint when this car turns into it
    bool Hostile = true;                         // may turn into the robot

    void ConvertToRobot();
    // The car is gone: removed without an explosion and hidden.
    void DeactivateCar();

    static void Publish(Publisher<TrafficCarBehavior>& p);

protected:
    void Start() override;
};
