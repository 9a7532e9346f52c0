/*
 * Polls the hub each frame and sends the flier back to the pool once the player is not in flight
 * mode.
 */
#include "enemies/FlyingTankDeactivate.h"

#include "enemies/FlyingTankHealth.h"
#include "platform/engine/GameObject.h"
#include "session/GameManager.h"

void FlyingTankDeactivate::Update() {
    GameManager* hub = GameManager::Instance.get();
    if (!hub || hub->PlayerFlightMode || Once) return;
    // Set before the call: DeadWithoutFight can deactivate this object, and OnDisable must have
    // the last word on Once so that the next flight starts unlatched.
    Once = true;
    if (auto* health = GetComponent<FlyingTankHealth>()) health->DeadWithoutFight();
}

void FlyingTankDeactivate::Publish(Publisher<FlyingTankDeactivate>& p) { p.Field("Once", &FlyingTankDeactivate::Once); }
