/*
 * Turns the damage event of the CreatureAI on the same object into a reaction chosen by
 * attackType. Start subscribes with this component as the owner, and OnDestroy unsubscribes by
 * that owner, because the callbacks capture this and must not run after it is gone. Each reaction
 * sets a flag that this class does not clear, so further hits leave the brain as the first one set
 * it.
 */
#include "population/variants/NPC.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/creature/CreatureAI.h"

void NPC::Start() {
    agent = GetComponent<CreatureAI>();
    CreatureAI* brain = agent.get();
    if (!brain) return;
    brain->waitBetweenAttacks = waitBeforeNextAttack;
    brain->DamageTaken.Subscribe([this] { DamageTaken(); }, this);
    brain->Death.Subscribe([this] { Dead(); }, this);
}

void NPC::OnDestroy() {
    if (CreatureAI* brain = agent.get()) {
        brain->DamageTaken.UnsubscribeOwner(this);
        brain->Death.UnsubscribeOwner(this);
    }
}

void NPC::DamageTaken() { AttackPlayer(); }

// Any attackType other than 0, 1 or 2 leaves the creature's behaviour unchanged.
void NPC::AttackPlayer() {
    switch (attackType) {
        case 2: SetAIToFlee(); break;
        case 1:
            if (!isShooting) SetAIToAggresive();
            isShooting = true;
            break;
        case 0:
            if (!isAttacking) SetAIToAggresive();
            isAttacking = true;
            break;
        default: break;
    }
}

void NPC::Dead() {}

void NPC::SetAIToAggresive() {
    CreatureAI* brain = agent.get();
    if (!brain) return;
    brain->behaviour = CreatureBehaviour::Aggressive;
    brain->SetTarget(player.get());
    brain->wanderType = CreatureWanderType::Destination;
    brain->confidence = CreatureConfidence::Brave;
}

void NPC::SetAIToFlee() {
    CreatureAI* brain = agent.get();
    // fleed is set only when there is a brain to change, so a call without one does not use up the
    // reaction.
    if (fleed || !brain) return;
    fleed = true;
    brain->behaviour = CreatureBehaviour::Cautious;
    brain->confidence = CreatureConfidence::Coward;
    brain->wanderAnimation = CreatureWanderAnimation::Running;
}

void NPC::Publish(Publisher<NPC>& p) {
    p.Op("DamageTaken", &NPC::DamageTaken)
        .Op("AttackPlayer", &NPC::AttackPlayer)
        .Op("Dead", &NPC::Dead)
        .Op("SetAIToAggresive", &NPC::SetAIToAggresive)
        .Op("SetAIToFlee", &NPC::SetAIToFlee)
        .Field("attackType", &NPC::attackType)
        .Field("fleed", &NPC::fleed)
        .Field("isShooting", &NPC::isShooting)
        .Field("isAttacking", &NPC::isAttacking);
}
