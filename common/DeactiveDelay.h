// Hides its own object a while after each showing (HUD notices, flashes).
#pragma once
#include "platform/engine/Component.h"

class DeactiveDelay : public Component {
public:
    float LifeTime = 3;   // seconds shown
    float _LifeTime = 0;  // the designed value: a change at run time lasts for one showing

    void Deactivate();

    static void Publish(Publisher<DeactiveDelay>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
