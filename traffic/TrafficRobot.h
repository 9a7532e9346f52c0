// The single traffic robot of the city: hidden until a hostile car turns into
// it, it stands still for 0.95 s after it first starts and then fights as a
// gunman (its agent, body, sensing sphere and gunman behaviour switched on).
#pragma once
#include "platform/engine/Component.h"

class TrafficRobot : public Component {
public:
    Ref<GameObject> EnemyRange;  // carries the robot's sensing sphere

    void FightMode();

    static void Publish(Publisher<TrafficRobot>& p);

protected:
    void Start() override;
};
