// The hub's gun slots: the ammunition counter, the gun button's pictures, the
// melee and fire buttons and the inventory screen. The slot itself is
// CurrentGun (0 fists, 1 to 4 the guns, 5 the guided tutorial's gun).
#pragma once
#include <vector>

#include "platform/engine/Object.h"

class AmmoCounter;
class GameObject;

struct CombatFields {
    Ref<AmmoCounter> AmmoCounterWindow;
    std::vector<Ref<GameObject>> GunSprites;  // one picture per slot, in slot order, on the gun button
    Ref<GameObject> PunchButton;              // the melee button, shown with bare fists
    Ref<GameObject> ShootingButton;           // the fire button, shown with a gun
    Ref<GameObject> InventoryInterface;       // the inventory screen
    bool InventoryOpen = false;               // while set, a paused call cannot be resumed
    Ref<GameObject> BloodSpatter;             // shown where a kick or roar hurts a civilian
};
