// A one-off area spawner: when it starts, totalEnemiesToSpawn copies of the
// first template at random ground points inside spawnArea's box.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class EnemyPoolManager : public Component {
public:
    int totalEnemiesToSpawn = 10;
    Ref<GameObject> spawnArea;  // carries the box collider that bounds the area; the copies' parent
    Ref<GameObject> Civilians;
    std::vector<Template> civilianTemplates;  // only the first is used

    static void Publish(Publisher<EnemyPoolManager>& p);

protected:
    void Start() override;
};
