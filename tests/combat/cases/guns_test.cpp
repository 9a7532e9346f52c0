/*
 * Exercises gun choice, ammunition and the inventory screen in a built gameplay world. Calls go in
 * through the hub, the AmmoCounter or the GunInventory, and the checks read the guns, buttons,
 * sprites and counter that those calls share. Slots run from 1 to 4 for guns, with 0 for the fists
 * and 5 for the tutorial gun, while the counter's SelectedWeapon and Weapons start at 0, so slot 3
 * is weapon 2. Counter texts and the ammunition prompt change when the world steps, so tests step
 * before they read them.
 */
#include <gtest/gtest.h>

#include "combat/AmmoCounter.h"
#include "combat/GunInventory.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/combat/world/GameplayWorld.h"

namespace {
// A fresh gameplay world for one test or table row, with short ways to its hub and counter. Both
// are plain pointers and are not freed here.
struct City {
    GameplayWorld w;
    GameManager* hub;
    AmmoCounter* counter;

    explicit City(GameplayOptions options = {}) {
        hub = &w.BuildHub(options);
        w.Step();  // the hub starts: fists
        counter = hub->AmmoCounterWindow.get();
    }
    // Takes a slot from 1 to 4; at() throws for 0 or 5 instead of reading outside the list.
    Gun& gun(int slot) { return *hub->TPI->Guns.at(slot - 1); }
    // One flag per sprite, in slot order, with index 0 for the fists.
    std::vector<bool> SpritesShown() const {
        std::vector<bool> shown;
        for (const auto& sprite : hub->GunSprites) shown.push_back(sprite->ActiveSelf());
        return shown;
    }
};

TEST(Guns, TheCityBuildsFourGunsWithTheirDamageAndTheCounterOnThem) {
    City c;
    ASSERT_NE(c.counter, nullptr);
    EXPECT_EQ(AmmoCounter::Instance.get(), c.counter);
    const float damage[] = {40, 15, 60, 25};
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_FLOAT_EQ(c.gun(slot).damage, damage[slot - 1]) << "slot " << slot;
        EXPECT_EQ(c.counter->Weapons[slot - 1].get(), c.gun(slot).gameObject) << "slot " << slot;
    }
    EXPECT_EQ(c.hub->GunSprites.size(), 5u);
    EXPECT_TRUE(c.hub->PunchButton && c.hub->ShootingButton);
}

TEST(Guns, SelectingASlotArmsTheGunSwapsTheButtonsAndPointsTheCounter) {
    struct Case {
        int slot;
        bool crosshair;
        bool punchShown;
        bool equipped;
        int selectedWeapon;
    };
    for (auto [slot, crosshair, punchShown, equipped, selectedWeapon] : {Case{1, true, false, true, 0},
                                                                         {2, true, false, true, 1},
                                                                         {3, true, false, true, 2},
                                                                         {4, true, false, true, 3}}) {
        // A new world for every row, so nothing armed by an earlier row can make this one pass.
        City c;
        c.hub->ActivateGun(slot);
        EXPECT_EQ(c.hub->CurrentGun, slot);
        EXPECT_EQ(c.hub->TPI->selectedWeapon, slot);
        EXPECT_TRUE(c.gun(slot).armed) << "slot " << slot;
        EXPECT_EQ(c.hub->Crosshair->ActiveSelf(), crosshair) << "slot " << slot;
        EXPECT_EQ(c.hub->PunchButton->ActiveSelf(), punchShown) << "slot " << slot;
        EXPECT_EQ(c.hub->ShootingButton->ActiveSelf(), !punchShown) << "slot " << slot;
        // Exactly one of the five sprites may show: slot 2 gives {false, false, true, false,
        // false}.
        std::vector<bool> sprites(5, false);
        sprites[slot] = true;
        EXPECT_EQ(c.SpritesShown(), sprites) << "slot " << slot;
        EXPECT_EQ(c.counter->GunEquipped, equipped);
        EXPECT_EQ(c.counter->SelectedWeapon, selectedWeapon);
    }
}

TEST(Guns, BackToFistsHidesTheCrosshairShowsMeleeAndFreezesTheCounter) {
    City c;
    c.hub->ActivateGun(3);
    c.w.Step();
    EXPECT_EQ(c.counter->InventoryCounter->text, std::to_string(c.gun(3).reserve));
    EXPECT_EQ(c.counter->MagCounter->text, std::to_string(c.gun(3).loaded));

    c.hub->ActivateGun(0);
    EXPECT_FALSE(c.hub->Crosshair->ActiveSelf());
    EXPECT_TRUE(c.hub->PunchButton->ActiveSelf());
    EXPECT_FALSE(c.hub->ShootingButton->ActiveSelf());
    EXPECT_EQ(c.SpritesShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(c.counter->GunEquipped);
    EXPECT_EQ(c.counter->SelectedWeapon, 2) << "the last gun's index stays";

    const std::string shown = c.counter->InventoryCounter->text;
    // The reserve changes behind the counter's back; with the fists out, three steps must leave
    // the old text standing.
    c.gun(3).reserve = 5;
    c.w.Step(3);
    EXPECT_EQ(c.counter->InventoryCounter->text, shown) << "no updates with the fists out";
}

TEST(Guns, TheTutorialSlotChangesOnlyTheGunAndThePackage) {
    City c({.tutorialActive = true});
    EXPECT_EQ(c.hub->CurrentGun, 5) << "the tutorial scene starts on its own gun";
    const std::vector<bool> sprites = c.SpritesShown();
    const bool punch = c.hub->PunchButton->ActiveSelf();
    // Set to 1, which slot 5 would not lead to, so the check at the end shows that the counter was
    // left alone.
    c.counter->SelectedWeapon = 1;
    c.hub->ActivateGun(5);
    EXPECT_EQ(c.hub->CurrentGun, 5);
    EXPECT_EQ(c.hub->TPI->selectedWeapon, 5);
    EXPECT_EQ(c.hub->TPI->ArmedGun(), nullptr) << "beyond the robot's four guns: unarmed";
    EXPECT_FALSE(c.hub->Crosshair->ActiveSelf());
    EXPECT_EQ(c.SpritesShown(), sprites);
    EXPECT_EQ(c.hub->PunchButton->ActiveSelf(), punch);
    EXPECT_EQ(c.counter->SelectedWeapon, 1);
    EXPECT_FALSE(c.counter->GunEquipped);
}

TEST(Ammo, AClipFillsTheSelectedGunUpToItsFullReserve) {
    struct Case {
        int slot;
        int reserve;
        int after;
    };
    // The rows add one clip and stop at the full reserve. For slot 1 a clip is 14 rounds: 0
    // becomes 14, but 60 becomes 70 and not 74. Slot 2 gets 50: 100 becomes 150, while 230 stops
    // at 250. A reserve that is already full stays as it is.
    for (auto [slot, reserve, after] : {Case{2, 230, 250},
                                        {2, 100, 150},
                                        {1, 60, 70},
                                        {1, 0, 14},
                                        {3, 111, 139},
                                        {4, 250, 300},
                                        {4, 300, 300}}) {
        City c;
        c.hub->ActivateGun(slot);
        c.gun(slot).reserve = reserve;
        c.counter->AddAmmoClip();
        EXPECT_EQ(c.gun(slot).reserve, after) << "slot " << slot << " from " << reserve;
    }
}

TEST(Ammo, AClipWithTheFistsOutGoesToTheLastGun) {
    City c;
    c.hub->ActivateGun(3);
    c.hub->ActivateGun(0);
    c.gun(3).reserve = 10;
    // Guns 1 and 3 both start at 10, so the result tells which one got the clip: slot 3 gains 28,
    // slot 1 nothing.
    c.gun(1).reserve = 10;
    c.counter->AddAmmoClip();
    EXPECT_EQ(c.gun(3).reserve, 38);
    EXPECT_EQ(c.gun(1).reserve, 10);
}

TEST(Ammo, NoClipForTheTutorialSlot) {
    City c;
    c.hub->ActivateGun(5);  // out of the tutorial, slot 5 points the counter past the four guns
    std::vector<int> before;
    for (int slot = 1; slot <= 4; ++slot) before.push_back(c.gun(slot).reserve);
    c.counter->AddAmmoClip();
    EXPECT_TRUE(c.w.log().Contains("WEAPONS UNAVAILABLE FOR AMMO RECHARGE"));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(c.gun(slot).reserve, before[slot - 1]) << "slot " << slot;
}

TEST(Ammo, RechargeFillsEveryReserveAndLeavesTheMagazines) {
    City c;
    for (int slot = 1; slot <= 4; ++slot) {
        // Each magazine gets its own number, so one that was filled or swapped would show below.
        c.gun(slot).reserve = 1;
        c.gun(slot).loaded = slot;
    }
    c.counter->AmmoRechargeWarning = true;
    c.counter->RechargeAmmo();
    const int full[] = {70, 250, 140, 300};
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(c.gun(slot).reserve, full[slot - 1]) << "slot " << slot;
        EXPECT_EQ(c.gun(slot).loaded, slot) << "slot " << slot;
    }
    EXPECT_FALSE(c.counter->AmmoRechargeWarning);
}

TEST(Ammo, TheNoAmmunitionPromptShowsOncePerEmptyState) {
    City c;
    c.hub->ActivateGun(1);
    GameObject& hint = *c.hub->InteractableTutorialWindow;
    // Empties reserve and magazine together; the prompt comes at the next step, not here.
    auto Empty = [&] {
        c.gun(1).reserve = 0;
        c.gun(1).loaded = 0;
    };
    Empty();
    c.w.Step();
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_EQ(c.hub->InteractableTutorialText->text, "Go To An Energy Charger To Recharge AMMO.");
    EXPECT_TRUE(c.counter->AmmoRechargeWarning);

    hint.SetActive(false);  // the player closes it
    c.w.Step(30);
    EXPECT_FALSE(hint.ActiveSelf()) << "not again while the gun stays empty";

    // The warning flag keeps the prompt from coming back. One bullet and a step clear it, so the
    // next emptying counts as a new one.
    c.gun(1).loaded = 1;  // a bullet again, then empty once more
    c.w.Step();
    EXPECT_FALSE(c.counter->AmmoRechargeWarning);
    Empty();
    c.w.Step();
    EXPECT_TRUE(hint.ActiveSelf()) << "a new empty state, a new prompt";

    hint.SetActive(false);
    c.counter->RechargeAmmo();
    c.w.Step();
    // Only the reserve is set here: Empty left the magazine at 0, and RechargeAmmo doesn't fill
    // magazines.
    c.gun(1).reserve = 0;
    c.w.Step();
    EXPECT_TRUE(hint.ActiveSelf()) << "after a recharge and a second emptying";
}

TEST(Ammo, OnePickupAtATime) {
    City c;
    GameObject& first = c.w.test.Create("FirstVictim");
    // Turned and tilted on purpose: the pickup must take the position but not the rotation.
    first.transform.SetPositionAndRotation({3, 0, 4}, Quat::Euler(0, 70, 10));
    GameObject& second = c.w.test.Create("SecondVictim");
    second.transform.SetPosition({-8, 0, 1});
    GameObject& pickup = *c.counter->AmmoPickUpObject;
    ASSERT_FALSE(pickup.ActiveSelf());

    c.counter->ActivateAmmoPickUp(first.transform);
    EXPECT_TRUE(pickup.ActiveSelf());
    EXPECT_TRUE(c.counter->AmmoPickUpActive);
    EXPECT_NEAR(Vec3::Distance(pickup.transform.Position(), {3, 0, 4}), 0, 1e-4f);
    EXPECT_NEAR(Quat::Angle(pickup.transform.Rotation(), Quat::identity), 0, 1e-3f)
        << "upright, whatever the victim's pose";

    // AmmoPickUpActive is still set, so this call must leave the pickup with the first victim. The
    // flag has to be cleared before another drop can move it.
    c.counter->ActivateAmmoPickUp(second.transform);
    EXPECT_NEAR(Vec3::Distance(pickup.transform.Position(), {3, 0, 4}), 0, 1e-4f)
        << "the second drop is lost";

    c.counter->AmmoPickUpActive = false;  // the pickup was taken
    c.counter->ActivateAmmoPickUp(second.transform);
    EXPECT_NEAR(Vec3::Distance(pickup.transform.Position(), {-8, 0, 1}), 0, 1e-4f);
}

TEST(Ammo, GunDamageIsTruncated) {
    City c;
    c.hub->ActivateGun(3);
    EXPECT_EQ(c.counter->GetGunDamage(), 60);
    c.gun(3).damage = 12.9f;
    EXPECT_EQ(c.counter->GetGunDamage(), 12);
    // Index 4 is one past the last of the four weapons, which is where slot 5 points the counter
    // outside the tutorial.
    c.counter->SelectedWeapon = 4;
    EXPECT_EQ(c.counter->GetGunDamage(), 0) << "no gun, no damage";
}

// A City with the inventory screen already open. The base constructor runs first, so the hub has
// started by the time OpenInventory is called.
struct Inventory : City {
    GunInventory* inventory;
    Inventory() {
        hub->OpenInventory();
        inventory = hub->InventoryInterface->GetComponent<GunInventory>();
    }
    // Gives the index of the one entry shown, -1 for none and -2 for more than one. With entries 0
    // and 2 active, shown goes from -1 to 0 and then to -2, where it stays.
    int ShownEntry() const {
        int shown = -1;
        for (size_t i = 0; i < inventory->Guns.size(); ++i)
            if (inventory->Guns[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

TEST(GunInventoryScreen, OpeningShowsTheFirstEntryWithItsBars) {
    Inventory c;
    EXPECT_TRUE(c.hub->InventoryOpen);
    EXPECT_TRUE(c.hub->InventoryInterface->ActiveSelf());
    EXPECT_EQ(c.inventory->CurrentIndex, 0);
    EXPECT_EQ(c.ShownEntry(), 0);
    EXPECT_EQ(c.inventory->GunNameText->text, c.inventory->GunsData[0].Name);
    EXPECT_FLOAT_EQ(c.inventory->ReloadFiller->fillAmount(), c.inventory->GunsData[0].Reload);
}

TEST(GunInventoryScreen, BrowsingStopsAtBothEnds) {
    Inventory c;
    const int last = static_cast<int>(c.inventory->Guns.size()) - 1;
    c.inventory->PreviousItem();
    EXPECT_EQ(c.inventory->CurrentIndex, 0) << "no wrap-around below the first";
    // Three calls more than it takes to get from index 0 to the last entry, so the end is really
    // run into.
    for (int i = 0; i < last + 3; ++i) c.inventory->NextItem();
    EXPECT_EQ(c.inventory->CurrentIndex, last) << "nor past the last";
    EXPECT_EQ(c.ShownEntry(), last);
    const GunStats& stats = c.inventory->GunsData[last];
    EXPECT_EQ(c.inventory->GunNameText->text, stats.Name);
    EXPECT_FLOAT_EQ(c.inventory->PowerFiller->fillAmount(), stats.Power);
    EXPECT_FLOAT_EQ(c.inventory->DamageFiller->fillAmount(), stats.Damage);
    EXPECT_FLOAT_EQ(c.inventory->RangeFiller->fillAmount(), stats.Range);
    EXPECT_FLOAT_EQ(c.inventory->ReloadFiller->fillAmount(), stats.Reload);
    // One step back from the end must land on last - 1, which shows that the extra calls weren't
    // counted.
    c.inventory->PreviousItem();
    EXPECT_EQ(c.inventory->CurrentIndex, last - 1);
    EXPECT_EQ(c.ShownEntry(), last - 1);
}

TEST(GunInventoryScreen, ResetShowsTheFirstEntryButKeepsTheNameAndBars) {
    Inventory c;
    c.inventory->NextItem();
    c.inventory->NextItem();
    c.inventory->ResetList();
    EXPECT_EQ(c.inventory->CurrentIndex, 0);
    EXPECT_EQ(c.ShownEntry(), 0);
    // ResetList goes back to entry 0 but doesn't rewrite the text, so the name of entry 2 stays.
    EXPECT_EQ(c.inventory->GunNameText->text, c.inventory->GunsData[2].Name);
}

TEST(GunInventoryScreen, SelectingArmsTheEntrysSlotAndClosesTheScreen) {
    Inventory c;
    c.inventory->NextItem();
    c.inventory->NextItem();
    c.inventory->NextItem();
    // Time is stopped by hand, so the check for a time scale of 1 below proves that SelectGun
    // starts it again.
    Time::SetTimeScale(0);
    c.inventory->SelectGun();
    EXPECT_TRUE(c.w.log().Contains("Current Gun Index is 3"));
    EXPECT_EQ(c.hub->CurrentGun, 3);
    EXPECT_TRUE(c.gun(3).armed);
    EXPECT_FALSE(c.hub->InventoryOpen);
    EXPECT_FALSE(c.hub->InventoryInterface->ActiveSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(c.counter->SelectedWeapon, 2);

    c.hub->OpenInventory();
    c.inventory->Back();
    EXPECT_FALSE(c.hub->InventoryOpen);
    EXPECT_EQ(c.hub->CurrentGun, 3) << "back changes nothing";
}

TEST(GunInventoryScreen, TheGunButtonOpensItAndItsButtonsBrowse) {
    City c;
    c.hub->ActivateMasterUI();
    c.w.Step();
    // Goes through the named buttons, not the methods, so their wiring is covered too. One
    // NextItemButton moves from entry 0 to 1, and SelectGunButton then arms slot 1.
    ASSERT_TRUE(Button::Click("GunButton"));
    EXPECT_TRUE(c.hub->InventoryOpen);
    c.w.Step();
    ASSERT_TRUE(Button::Click("NextItemButton"));
    ASSERT_TRUE(Button::Click("SelectGunButton"));
    EXPECT_EQ(c.hub->CurrentGun, 1);
    EXPECT_FALSE(c.hub->InventoryOpen);
}
}  // namespace
