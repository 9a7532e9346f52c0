// A thrown web's flight: it shoots along its forward at `speed` and sticks
// where the first thing in its way stands, or at `reach`.
#pragma once
#include "platform/engine/Component.h"

class WebFlight : public Component {
public:
    float speed = 60;  // m/s
    float reach = 40;  // m
    int layerMask = ~0;  // what it sticks to
    Ref<GameObject> splat;  // shown where it sticks; may be empty

    // Run-time.
    float travelled = 0;
    float stopAt = 0;
    bool stuck = false;

    static void Publish(Publisher<WebFlight>& p);

protected:
    void Start() override;
    void Update() override;
};
