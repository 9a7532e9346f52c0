// The hub's flying enemies: where they come from, the idle ones waiting in
// order, and how many are out. The dispatch takes from the pool; a flier puts
// itself back and counts itself out when it dies or is called off.
#pragma once
#include <vector>

#include "platform/engine/Object.h"

class GameObject;

struct FlyingEnemyFields {
    Ref<GameObject> FlyingSpawnPoints;                // its children are the spawn points
    std::vector<float> DistanceToFlyingSpawnPoints;   // one entry per spawn point; scratch
    std::vector<Ref<GameObject>> FlyingEnemyPool;     // inactive fliers, first out first
    int ActiveFlyingEnemies = 0;
};
