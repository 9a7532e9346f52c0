// On a creature enemy: what its creature AI's strike does. A strike at the
// player's active form costs the player StrikeDamage health.
#pragma once
#include "platform/engine/Component.h"

class CreatureAI;

class CreatureStrike : public Component {
public:
    int StrikeDamage = 5;

    void Struck();

    static void Publish(Publisher<CreatureStrike>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<CreatureAI> creature_;
};
