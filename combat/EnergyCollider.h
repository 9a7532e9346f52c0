// The energy ball's hit: damages one target per window; a creature without
// enemy health is reached only on the physics step after it entered.
#pragma once
#include "combat/OncePerWindowHit.h"

class EnergyCollider : public OncePerWindowHit {
public:
    int EnergyDamage = 0;  // set in the scene

    static void Publish(Publisher<EnergyCollider>& p);

protected:
    const char* OwnTag() const override { return "EnergyCollider"; }
    bool Hit(GameObject& target, bool entry) override;
};
