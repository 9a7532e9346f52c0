// The ground spawner of the creature enemies. Its spawning and refilling come
// with the enemy forces; the form transformations already park and release
// its enemies through EnableDisableDroid.
#pragma once
#include "platform/engine/Component.h"

class EnemiesSpawnScript : public Component {
public:
    static inline Ref<EnemiesSpawnScript> Instance;  // the last one started

    // false parks the ground enemies while the player flies; true releases them.
    // Empty until the spawner's pool comes with the enemy forces.
    virtual void EnableDisableDroid(bool enable);

    static void Publish(Publisher<EnemiesSpawnScript>&);

protected:
    void Start() override { Instance = this; }
};
