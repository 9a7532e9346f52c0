// One item of a selection screen: its name, four stats shown as bars, its price
// and whether the player owns it. RobotStats, CarStats and AnimalStats share the
// layout and name their four stats differently.
#pragma once
#include <array>
#include <string>

#include "platform/engine/Component.h"

class ItemStats : public Component {
public:
    // Set in the scene.
    int Index = 0;                     // the item's number; the suffix of its unlock key
    std::string Name;                  // shown on the screen
    std::string Key;                   // the unlock key's prefix
    bool OverRideKeyIndexing = false;  // the unlock check reads Key alone
    // Run-time: the item may be chosen. Set when the record is created or bought; never cleared.
    bool IsUnlocked = false;
    int UnlockPrice = 0;               // in coins
    bool DefaultUnlockedItem = false;  // the free starting item

    // The four stats in bar order, each 0 to 1.
    virtual std::array<float, 4> Stats() const { return {0, 0, 0, 0}; }

    // Sets IsUnlocked when the store holds 1 under the item's unlock key.
    void CheckUnlockStatus();
    // Unlocks the item and remembers it under Key followed by Index (and under
    // Key alone too when OverRideKeyIndexing, the key the unlock check reads).
    void UnlockItem();

    static void Publish(Publisher<ItemStats>& p);

protected:
    void Awake() override;
};

class RobotStats : public ItemStats {
public:
    float Power = 0, Damage = 0, Range = 0, Reload = 0;
    std::array<float, 4> Stats() const override { return {Power, Damage, Range, Reload}; }
    static void Publish(Publisher<RobotStats>& p);
};

class CarStats : public ItemStats {
public:
    float Speed = 0, Handling = 0, Braking = 0, Fuel = 0;
    std::array<float, 4> Stats() const override { return {Speed, Handling, Braking, Fuel}; }
    static void Publish(Publisher<CarStats>& p);
};

class AnimalStats : public ItemStats {
public:
    float Speed = 0, Handling = 0, Braking = 0, Fuel = 0;
    std::array<float, 4> Stats() const override { return {Speed, Handling, Braking, Fuel}; }
    static void Publish(Publisher<AnimalStats>& p);
};
