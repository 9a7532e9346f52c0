// A damage volume: whatever enters it is hurt by a fixed amount for its kind,
// on every entry. The explosion values are the designers' and change nothing.
#pragma once
#include "platform/engine/Component.h"

class Rigidbody;

class ApplyDamageToEnemyOnTrigger : public Component {
public:
    float ExplosionRadius = 2;
    float ExplosionForce = 10;
    int RequiredSpeedForDamage = 5;
    Ref<Rigidbody> triggerBody;

    static constexpr int kTrafficCarDamage = 200;
    static constexpr int kEnemyDamage = 300;
    static constexpr int kPoliceDamage = 300;
    static constexpr float kCivilianThrow = 2500000;

    static void Publish(Publisher<ApplyDamageToEnemyOnTrigger>& p);

protected:
    void OnTriggerEnter(Collider& other) override;
};
