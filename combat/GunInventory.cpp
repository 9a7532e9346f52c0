/*
 * Browses two parallel lists, the display objects and their stats, with one shared index. A step
 * hides the old entry, moves the index and lets UpdateGun fill in the name and bars and show the
 * new entry. SelectGun hands the index to the hub as a gun slot, and both it and Back leave the
 * screen through the hub's CloseInventory.
 */
#include "combat/GunInventory.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
void Fill(const Ref<Image>& filler, float amount) {
    if (Image* image = filler.get()) image->SetFillAmount(amount);
}
}  // namespace

void GunInventory::Awake() {
    UpdateGun();
}

void GunInventory::ShowEntry(int entry, bool shown) {
    if (entry >= 0 && entry < static_cast<int>(Guns.size())) SetActive(Guns[entry], shown);
}

void GunInventory::UpdateGun() {
    // Returning here also skips ShowEntry, so an entry without stats shows no object; each entry
    // in Guns needs its GunStats at the same index.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(GunsData.size())) {
        Debug::LogError("GunInventory: no GunStats for entry " + std::to_string(CurrentIndex));
        return;
    }
    const GunStats& stats = GunsData[CurrentIndex];
    if (GunNameText) GunNameText->text = stats.Name;
    Fill(PowerFiller, stats.Power);
    Fill(DamageFiller, stats.Damage);
    Fill(RangeFiller, stats.Range);
    Fill(ReloadFiller, stats.Reload);
    ShowEntry(CurrentIndex, true);
}

void GunInventory::NextItem() {
    // The size is made signed before the subtraction, so an empty list gives -1 and the step is
    // refused, where an unsigned 0 - 1 would wrap to a huge number. With five entries, index 4
    // stops here.
    if (CurrentIndex >= static_cast<int>(Guns.size()) - 1) return;
    ShowEntry(CurrentIndex, false);
    ++CurrentIndex;
    UpdateGun();
}

void GunInventory::PreviousItem() {
    if (CurrentIndex <= 0) return;
    ShowEntry(CurrentIndex, false);
    --CurrentIndex;
    UpdateGun();
}

void GunInventory::ResetList() {
    CurrentIndex = 0;
    for (int i = 0; i < static_cast<int>(Guns.size()); ++i) ShowEntry(i, false);
    ShowEntry(0, true);
}

void GunInventory::SelectGun() {
    Debug::Log("Current Gun Index is " + std::to_string(CurrentIndex));
    GameManager* hub = GameManager::Instance.get();
    if (!hub) {
        Debug::LogError("GunInventory: no GameManager to arm the gun");
        return;
    }
    hub->CurrentGun = CurrentIndex;
    // CloseInventory also sets the time scale back to 1. ActivateGun then assigns the same slot
    // again and passes it on to the weapon, the button pictures and the ammunition counter.
    hub->CloseInventory();
    hub->ActivateGun(CurrentIndex);
}

// The armed gun does not change, and CurrentIndex stays on the entry last browsed.
void GunInventory::Back() {
    if (GameManager* hub = GameManager::Instance.get()) hub->CloseInventory();
}

void GunInventory::Publish(Publisher<GunInventory>& p) {
    p.Op("NextItem", &GunInventory::NextItem)
        .Op("PreviousItem", &GunInventory::PreviousItem)
        .Op("ResetList", &GunInventory::ResetList)
        .Op("SelectGun", &GunInventory::SelectGun)
        .Op("Back", &GunInventory::Back)
        .Field("CurrentIndex", &GunInventory::CurrentIndex);
}
