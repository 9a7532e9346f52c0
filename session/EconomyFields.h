// The hub's city pickups: one reusable object per kind, each with the flag
// that says it is out in the city, and the effect shown on a pickup's heal.
#pragma once
#include "platform/engine/Object.h"

class GameObject;

struct EconomyFields {
    Ref<GameObject> HealthPickUpObject;
    bool HealthPickUpActive = false;  // cleared by the pickup itself
    Ref<GameObject> GoatObject;
    bool GoatActive = false;  // the animals' flags last the visit: one drop each
    Ref<GameObject> SwanObject;
    bool SwanActive = false;
    Ref<GameObject> DeerObject;
    bool DeerActive = false;
    Ref<GameObject> ChickenObject;
    bool ChickenActive = false;
    Ref<GameObject> HealthReviveParticles;
};
