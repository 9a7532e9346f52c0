// The item a delivery quest's last enemy drops. Picked up by the player, it
// shows in the item box and, for a delivery, starts the way to the receiver.
#pragma once
#include "platform/engine/Component.h"

class CollectibleQuestItem : public Component {
public:
    bool once = false;         // picked up: two of the player's colliders entering together deliver once
    bool DeliverItem = false;  // set in the template

    static void Publish(Publisher<CollectibleQuestItem>& p) {
        p.Field("once", &CollectibleQuestItem::once).Field("DeliverItem", &CollectibleQuestItem::DeliverItem);
    }

protected:
    void OnTriggerEnter(Collider& other) override;
};
