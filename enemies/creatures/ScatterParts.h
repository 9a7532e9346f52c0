// On a cut-apart body: each time it is shown, its loose parts fly apart from
// its centre, a little upward, before they fall.
#pragma once
#include "platform/engine/Component.h"

class ScatterParts : public Component {
public:
    float Speed = 3;      // m/s outward
    float Lift = 2.5f;    // m/s upward
    float Spin = 6;       // rad/s at most, about a random axis

    static void Publish(Publisher<ScatterParts>& p);

protected:
    void OnEnable() override;
};
