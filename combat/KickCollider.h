// The kick's hit: pushes cars and police vehicles away, throws civilians dead,
// hurts enemies, lets a police car's officer out and turns a hostile car into
// the traffic robot. One target per kick window.
#pragma once
#include "combat/OncePerWindowHit.h"

class KickCollider : public OncePerWindowHit {
public:
    // Set in the scene.
    float KickStrength = 0;  // push and throw magnitude
    int KickDamage = 0;

    static void Publish(Publisher<KickCollider>& p);

protected:
    const char* OwnTag() const override { return "KickCollider"; }
    bool Hit(GameObject& target, bool entry) override;
};
