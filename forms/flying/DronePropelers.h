// The flying car's propellers: the drone package's propeller spin as it
// stands (its set-up when created, its rotation-input and differential steps
// every frame, from the flight inputs).
#pragma once
#include "platform/packages/drone/DronePropellers.h"

class DronePropelers : public DronePropellers {
public:
    static void Publish(Publisher<DronePropelers>& p) { p.Inherit<DronePropellers>(); }
};
