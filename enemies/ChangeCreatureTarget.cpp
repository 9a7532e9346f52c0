/*
 * Re-aims a creature AI through one notification shared by all instances: enabling aims once and
 * subscribes, disabling unsubscribes.
 */
#include "enemies/ChangeCreatureTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "session/GameManager.h"

Notification& ChangeCreatureTarget::OnCreatureTargetChange() {
    static Notification notification;
    return notification;
}

void ChangeCreatureTarget::Publish(Publisher<ChangeCreatureTarget>& p) {
    p.Op("ChangeTarget", &ChangeCreatureTarget::ChangeTarget).Field("CreatureAI", &ChangeCreatureTarget::CreatureAI);
}

void ChangeCreatureTarget::OnEnable() {
    ChangeTarget();
    // The lambda captures this, so the subscription carries this as its owner; OnDisable removes
    // it by that owner, leaving no call into a disabled component.
    OnCreatureTargetChange().Subscribe([this] { ChangeTarget(); }, this);
}

void ChangeCreatureTarget::OnDisable() { OnCreatureTargetChange().UnsubscribeOwner(this); }

void ChangeCreatureTarget::ChangeTarget() {
    GameManager* hub = GameManager::Instance.get();
    Component* ai = CreatureAI.get();
    if (!hub || !ai) return;
    GameObject* player = hub->ActivePlayer.get();
    if (!player) return;
    // The AI is reached by operation name, so its concrete class need not be known here.
    if (!ai->CallOperation("SetTarget", player))
        Debug::LogError("ChangeCreatureTarget on " + gameObject->name + ": " + ai->ClassName() + " has no SetTarget");
}
