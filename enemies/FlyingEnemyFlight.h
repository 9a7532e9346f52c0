// How a flying enemy flies: it closes on the player's active form and hovers a
// little above it at a stand-off distance, facing the player. A wreck no
// longer flies: gravity takes it.
#pragma once
#include "platform/engine/Component.h"

class FlyingEnemyFlight : public Component {
public:
    float Speed = 16;        // m/s when closing in
    float StandOff = 14;     // it holds this far from the player
    float HoverAbove = 3;    // metres above the player it keeps
    float Steering = 3;      // how fast its velocity turns to the wanted one, per second

    static void Publish(Publisher<FlyingEnemyFlight>& p);

protected:
    void FixedUpdate() override;
};
