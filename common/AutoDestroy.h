// Removes its own object DestroyTime seconds after it first runs (spent effects, debris).
#pragma once
#include "platform/engine/Component.h"

class AutoDestroy : public Component {
public:
    float DestroyTime = 0;  // seconds

    static void Publish(Publisher<AutoDestroy>& p);

protected:
    void Start() override;
};
