/*
 * Decides whether an item is owned and remembers a purchase in PlayerPrefs. Awake settles
 * IsUnlocked once, from the default flag or the store, and UnlockItem later sets the flag and the
 * store together. Selection screens read IsUnlocked, not the store, so a change made only in the
 * store shows after the next CheckUnlockStatus.
 */
#include "frontend/ItemStats.h"

#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"

void ItemStats::Awake() {
    // A default item needs no stored entry, so the store is not asked.
    if (DefaultUnlockedItem)
        IsUnlocked = true;
    else
        CheckUnlockStatus();
}

void ItemStats::CheckUnlockStatus() {
    // A missing entry reads as 0 and leaves IsUnlocked as it was.
    if (PlayerPrefs::GetInt(PrefKeys::ItemUnlock(Key, Index, OverRideKeyIndexing), 0) == 1) IsUnlocked = true;
}

void ItemStats::UnlockItem() {
    IsUnlocked = true;
    // Written under the indexed key even when OverRideKeyIndexing is set.
    PlayerPrefs::SetInt(PrefKeys::ItemUnlock(Key, Index, false), 1);
    // The unlock check of such an item reads the plain key: without this write
    // the purchase would be forgotten at the next start.
    if (OverRideKeyIndexing) PlayerPrefs::SetInt(PrefKeys::ItemUnlock(Key, Index, true), 1);
}

void ItemStats::Publish(Publisher<ItemStats>& p) {
    p.Op("CheckUnlockStatus", &ItemStats::CheckUnlockStatus)
        .Op("UnlockItem", &ItemStats::UnlockItem)
        .Field("Index", &ItemStats::Index)
        .Field("Name", &ItemStats::Name)
        .Field("Key", &ItemStats::Key)
        .Field("OverRideKeyIndexing", &ItemStats::OverRideKeyIndexing)
        .Field("IsUnlocked", &ItemStats::IsUnlocked)
        .Field("UnlockPrice", &ItemStats::UnlockPrice)
        .Field("DefaultUnlockedItem", &ItemStats::DefaultUnlockedItem);
}

void RobotStats::Publish(Publisher<RobotStats>& p) {
    // The stats follow the order in which Stats() returns them.
    p.Inherit<ItemStats>()
        .Field("Power", &RobotStats::Power)
        .Field("Damage", &RobotStats::Damage)
        .Field("Range", &RobotStats::Range)
        .Field("Reload", &RobotStats::Reload);
}

void CarStats::Publish(Publisher<CarStats>& p) {
    p.Inherit<ItemStats>()
        .Field("Speed", &CarStats::Speed)
        .Field("Handling", &CarStats::Handling)
        .Field("Braking", &CarStats::Braking)
        .Field("Fuel", &CarStats::Fuel);
}

void AnimalStats::Publish(Publisher<AnimalStats>& p) {
    p.Inherit<ItemStats>()
        .Field("Speed", &AnimalStats::Speed)
        .Field("Handling", &AnimalStats::Handling)
        .Field("Braking", &AnimalStats::Braking)
        .Field("Fuel", &AnimalStats::Fuel);
}
