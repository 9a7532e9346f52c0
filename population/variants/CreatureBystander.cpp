/*
 * Passes the player's damage to the CreatureAI found on the same object, cut to whole points (12.9
 * arrives as 12); without one, nothing happens.
 */
#include "population/variants/CreatureBystander.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/creature/CreatureAI.h"

void CreatureBystander::Awake() { creature_ = GetComponent<CreatureAI>(); }

void CreatureBystander::TakeDamage(float damageAmount, bool) {
    if (CreatureAI* creature = creature_.get())
        creature->TakeDamage(static_cast<int>(damageAmount), CreatureAttacker::Player);
}

void CreatureBystander::Publish(Publisher<CreatureBystander>&) {}
