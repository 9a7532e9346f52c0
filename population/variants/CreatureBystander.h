// The body of a creature-AI bystander: the player's strikes on it (it is
// tagged "Enemy", as creature enemies are) reach its creature AI's health,
// as the player's.
#pragma once
#include "combat/DamageTargets.h"
#include "platform/engine/Component.h"

class CreatureAI;

class CreatureBystander : public Component, public CreatureDamageVictim {
public:
    void TakeDamage(float damageAmount, bool specialAttackImpact) override;

    static void Publish(Publisher<CreatureBystander>& p);

protected:
    void Awake() override;

private:
    Ref<CreatureAI> creature_;
};
