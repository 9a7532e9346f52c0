/*
 * Turns the creature AI's strike event into player damage through the hub, listening only while
 * this component is enabled.
 */
#include "enemies/creatures/CreatureStrike.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/creature/CreatureAI.h"
#include "session/GameManager.h"

void CreatureStrike::Publish(Publisher<CreatureStrike>& p) {
    p.Op("Struck", &CreatureStrike::Struck).Field("StrikeDamage", &CreatureStrike::StrikeDamage);
}

void CreatureStrike::OnEnable() {
    creature_ = GetComponent<CreatureAI>();
    // The lambda holds a bare this, so it is registered under this as owner for OnDisable to
    // remove.
    if (CreatureAI* creature = creature_.get()) creature->Strike.Subscribe([this] { Struck(); }, this);
}

void CreatureStrike::OnDisable() {
    if (CreatureAI* creature = creature_.get()) creature->Strike.UnsubscribeOwner(this);
}

void CreatureStrike::Struck() {
    GameManager* hub = GameManager::Instance.get();
    CreatureAI* creature = creature_.get();
    // The empty-target test comes first because an empty target could otherwise compare equal to
    // an empty ActivePlayer.
    if (!hub || !creature || !creature->target || creature->target != hub->ActivePlayer) return;
    hub->PlayerDamage(StrikeDamage);
}
