// Puts a pooled member of the city back in its first state before it walks or
// drives again: a civilian ("NPC") through its health's Reset, a traffic car
// ("TrafficCar") through its health's ResetCar.
#pragma once
#include "platform/engine/Component.h"

class Resetter : public Component {
public:
    void ResetToOriginalState();

    static void Publish(Publisher<Resetter>& p);
};
