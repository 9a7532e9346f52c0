// On each flying enemy: calls it off, without a fight, as soon as the player
// stops flying.
#pragma once
#include "platform/engine/Component.h"

class FlyingTankDeactivate : public Component {
public:
    bool Once = false;

    static void Publish(Publisher<FlyingTankDeactivate>& p);

protected:
    void Update() override;
    void OnDisable() override { Once = false; }
};
