// The ground and jump smash's hit: damages one target per window.
#pragma once
#include "combat/OncePerWindowHit.h"

class SmashCollider : public OncePerWindowHit {
public:
    int SmashDamage = 0;  // set in the scene

    static void Publish(Publisher<SmashCollider>& p);

protected:
    const char* OwnTag() const override { return "SmashCollider"; }
    bool Hit(GameObject& target, bool entry) override;
};
