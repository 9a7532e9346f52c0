// The secret mode's arena: a walled floor at night under coloured lamps.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

struct ArenaLayout {
    Vector3 heroStart{0};
    Vector3 bossStart{0};
    std::vector<Vector3> spawnPoints;  // where the droids come in, at the gates
};

ArenaLayout BuildArena();
