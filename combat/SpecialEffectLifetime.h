// Switches an effect attack's effect object off when its effect has played,
// so the attack can start again (nothing else hides it until the robot form
// is next shown).
#pragma once
#include "platform/engine/Component.h"

class SpecialEffectLifetime : public Component {
public:
    float Duration = 3.0f;  // seconds the effect stays on; set in the scene

    void EndEffect();

    static void Publish(Publisher<SpecialEffectLifetime>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
