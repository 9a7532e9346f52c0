// The damage of the effect attacks (roar and the others the scene gives it):
// everything that enters its reach while it is active is hurt, with no limit
// per window and no push of its own; vehicles spin through their force collision.
#pragma once
#include "platform/engine/Component.h"

class RoarAttackDamage : public Component {
public:
    bool Once = false;      // cleared when switched off; the roar never sets it
    float PushForce = 0;    // set in the scene; the roar pushes nothing itself
    int Damage = 0;         // set in the scene

    static void Publish(Publisher<RoarAttackDamage>& p);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
};
