// On each creature enemy: aims its creature AI at the player's active form
// when it is enabled and whenever the form changes (OnCreatureTargetChange,
// raised by the transformations).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Notification.h"

class ChangeCreatureTarget : public Component {
public:
    // Shared by every creature enemy. Raise it only when it HasListeners().
    static Notification& OnCreatureTargetChange();

    // Set in the scene: the enemy's creature-AI component, which publishes "SetTarget" (an object).
    Ref<Component> CreatureAI;

    // Aims the creature AI at the hub's ActivePlayer.
    void ChangeTarget();

    static void Publish(Publisher<ChangeCreatureTarget>&);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
