// On an enemy of the ground spawner: every 3 seconds, an enemy too far from
// the player hides itself and tells the spawner, which brings one back later.
#pragma once
#include "platform/engine/Component.h"

class DespawnAIIfOutOfRange : public Component {
public:
    static constexpr float kCheckInterval = 3;  // seconds

    Ref<GameObject> playerTransform;  // the player; the hub's active form when unset or hidden
    bool despawned = false;           // cleared by the spawner when it reuses the enemy
    float despawnDistance = 150;

    void DespawnIfOutOfRange();

    static void Publish(Publisher<DespawnAIIfOutOfRange>& p);

protected:
    void OnEnable() override;
};
