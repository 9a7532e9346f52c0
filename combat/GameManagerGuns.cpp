// Gun slot selection: 0 bare fists, 1 to 4 the guns, 5 the guided tutorial's
// gun; the gun button's pictures and the inventory screen.
#include "combat/AmmoCounter.h"
#include "platform/engine/Time.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

void GameManager::ActivateGun(int index) {
    CurrentGun = index;
    if (TPI) TPI->SelectWeapon(index);
    if (TutorialActive) return;  // the tutorial leaves the button pictures and the counter alone
    ToggleGunInventoryButtonSprites(index);
    AmmoCounter* counter = AmmoCounterWindow.get();
    if (!counter) return;
    if (index <= 0) {
        counter->GunEquipped = false;  // it keeps the last gun's index for a pickup's clip
    } else {
        counter->SelectedWeapon = index - 1;
        counter->GunEquipped = true;
    }
}

void GameManager::ToggleGunInventoryButtonSprites(int Index) {
    for (const Ref<GameObject>& sprite : GunSprites) SetActive(sprite, false);
    if (Index >= 0 && Index < static_cast<int>(GunSprites.size())) SetActive(GunSprites[Index], true);
    const bool armed = Index != 0;
    SetActive(PunchButton, !armed);
    SetActive(ShootingButton, armed);
}

void GameManager::OpenInventory() {
    InventoryOpen = true;
    SetActive(InventoryInterface, true);
}

void GameManager::CloseInventory() {
    SetActive(InventoryInterface, false);
    Time::SetTimeScale(1);
    InventoryOpen = false;
}

void GameManager::PublishCombat(Publisher<GameManager>& p) {
    p.Op("ToggleGunInventoryButtonSprites", &GameManager::ToggleGunInventoryButtonSprites)
        .Op("OpenInventory", &GameManager::OpenInventory)
        .Op("CloseInventory", &GameManager::CloseInventory);
    ShowHubField(p, "InventoryOpen", &CombatFields::InventoryOpen);
}
