// Turns its object about its own up axis: a helicopter's rotor. The wreck
// sets Speed to 0, the reset back to 359.
#pragma once
#include "platform/engine/Component.h"

class RotorSpinner : public Component {
public:
    float Speed = 359;  // degrees a second

    static void Publish(Publisher<RotorSpinner>& p) { p.Field("Speed", &RotorSpinner::Speed); }

protected:
    void Update() override;
};
