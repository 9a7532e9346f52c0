/*
 * Shows the ammunition of four guns and refills it, while the counts themselves live in the guns:
 * each frame the selected gun's reserve and loaded bullets are copied to the HUD texts, and a gun
 * with neither raises one prompt through the GameManager. Refills write straight into the guns'
 * reserves, so the HUD follows at the next update. SelectedWeapon indexes the guns, the full
 * reserves and the clip sizes alike, so the three arrays must keep the same order.
 */
#include "combat/AmmoCounter.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"

namespace {
Gun* GunIn(const Ref<GameObject>& weapon) {
    return weapon ? weapon->GetComponent<Gun>() : nullptr;
}

// SelectedWeapon is a published field and may hold any number; with four slots 0 to 3 pass, while
// -1 and 4 are refused.
bool IsGunIndex(int index) {
    return index >= 0 && index < static_cast<int>(AmmoCounter::FullReserve.size());
}
}  // namespace

void AmmoCounter::Awake() {
    Instance = this;
}

void AmmoCounter::Update() {
    if (!GunEquipped || !IsGunIndex(SelectedWeapon)) return;
    Gun* gun = GunIn(Weapons[SelectedWeapon]);
    if (!gun) return;
    if (InventoryCounter) InventoryCounter->text = std::to_string(gun->reserve);
    if (MagCounter) MagCounter->text = std::to_string(gun->loaded);
    if (gun->reserve > 0 || gun->loaded > 0) {
        AmmoRechargeWarning = false;
    } else if (!AmmoRechargeWarning) {
        // Once per empty state: the prompt comes back only after the gun had bullets again.
        AmmoRechargeWarning = true;
        if (GameManager* hub = GameManager::Instance.get()) hub->ShowInteractableTutorialBox(5);
    }
}

void AmmoCounter::RechargeAmmo() {
    for (size_t i = 0; i < Weapons.size(); ++i)
        if (Gun* gun = GunIn(Weapons[i])) gun->reserve = FullReserve[i];
    AmmoRechargeWarning = false;
}

// The clip is cut at the full reserve: gun 0 with 60 in reserve gets 70, not 74.
void AmmoCounter::AddAmmoClip() {
    if (!IsGunIndex(SelectedWeapon)) {
        Debug::Log("WEAPONS UNAVAILABLE FOR AMMO RECHARGE");
        return;
    }
    // The last selected gun gets the clip, even while the fists are out.
    if (Gun* gun = GunIn(Weapons[SelectedWeapon]))
        gun->reserve = std::min(gun->reserve + ClipSize[SelectedWeapon], FullReserve[SelectedWeapon]);
}

void AmmoCounter::ActivateAmmoPickUp(Transform& Position) {
    if (AmmoPickUpActive) return;  // one pickup: a drop while it is out is lost
    GameObject* pickup = AmmoPickUpObject.get();
    if (!pickup) {
        Debug::LogError("AmmoCounter: no AmmoPickUpObject in the scene");
        return;
    }
    // Moved before it is shown, so it does not appear at its old place first.
    pickup->transform.SetPositionAndRotation(Position.Position(), Quat::identity);
    pickup->SetActive(true);
    AmmoPickUpActive = true;
}

// A missing gun or an index out of range gives 0.
int AmmoCounter::GetGunDamage() const {
    Gun* gun = IsGunIndex(SelectedWeapon) ? GunIn(Weapons[SelectedWeapon]) : nullptr;
    return gun ? static_cast<int>(gun->damage) : 0;
}

void AmmoCounter::Publish(Publisher<AmmoCounter>& p) {
    p.Op("RechargeAmmo", &AmmoCounter::RechargeAmmo)
        .Op("AddAmmoClip", &AmmoCounter::AddAmmoClip)
        .Field("SelectedWeapon", &AmmoCounter::SelectedWeapon)
        .Field("GunEquipped", &AmmoCounter::GunEquipped)
        .Field("AmmoRechargeWarning", &AmmoCounter::AmmoRechargeWarning)
        .Field("AmmoPickUpActive", &AmmoCounter::AmmoPickUpActive)
        .Field("AmmoPickUpObject", &AmmoCounter::AmmoPickUpObject);
}
