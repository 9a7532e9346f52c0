// The hub's wanted level: points, the five stars and their cool-down, the
// police spawn points and the pools of units each level sends.
#pragma once
#include <array>
#include <vector>

#include "platform/engine/Object.h"

class GameObject;
class Text;

struct WantedLevelFields {
    bool activateWantedSystem = true;          // points are counted only when set
    std::array<Ref<GameObject>, 5> WantedLevelStars;  // the star icons, lowest first
    int WantedLevelPoints = 0;                 // capped at 1200
    Ref<GameObject> PoliceSpawnPoints;         // its children are the spawn points
    std::vector<float> DistanceToSpawnPoints;  // one entry per spawn point, filled on each dispatch
    bool IsWanted = false;
    int WantedLevelScale = 0;  // 0 to 5: chooses the pool a dispatch takes from
    int ActivePoliceCars = 0;  // units dispatched and not yet back
    int MaximumNumberOfPoliceCars = 2;
    // The idle units of levels 1 to 5.
    std::vector<Ref<GameObject>> PolicePoolList, PolicePoolListB, PolicePoolListC, PolicePoolListD,
        PolicePoolListE;
    float PoliceRespawnTime = 5;  // seconds between dispatches
    float CoolDownTime = 0;       // seconds left on the wanted timer
    float CoolDownTimeSlice = 0;  // what police contact refills the timer to
    std::vector<Ref<GameObject>> PoliceParentPool;  // every police unit of the scene, for withdrawal
    Ref<GameObject> WantedLevelTextFlash;           // carries the text that flashes a new level's title
    Ref<Text> WantedLevelText, CoolDownTimeText;    // kept for the scene; nothing writes them
};
