/*
 * Rolls a pickup kind and asks its owner to place it: AmmoCounter for ammunition, the hub for the
 * rest.
 */
#include "enemies/RandomDrop.h"

#include "combat/AmmoCounter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "session/GameManager.h"

void DropRandomPickUp(Transform& at) {
    // The upper bound is excluded, so the roll is 0 to 5 and the default case below stands for 5.
    const int kind = Random::Range(0, 6);
    // Settled before the hub is looked up, so ammunition does not depend on one.
    if (kind == 1) {
        if (AmmoCounter* ammo = AmmoCounter::Instance.get())
            ammo->ActivateAmmoPickUp(at);
        else
            Debug::LogError("RandomDrop: no ammunition counter; no pickup dropped");
        return;
    }
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    switch (kind) {
        case 0: hub->ActivateHealthPickUp(at); break;
        case 2: hub->ActivateGoatPickUp(at); break;
        case 3: hub->ActivateSwanPickUp(at); break;
        case 4: hub->ActivateDeerPickUp(at); break;
        default: hub->ActivateChickenPickUp(at); break;
    }
}
