// The designer's starting preferences: written once, on the first run, in
// list order; a later start writes nothing unless the development switch
// erased the store first.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameEconomy.h"
#include "session/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace {
// The tests read the store right after this call without stepping a frame, so the switch and the
// lists have to be filled inside the Build callback.
void Start(TestWorld& w, bool reset) {
    w.Build([&] {
        auto& economy = w.Create("GameEconomy").AddComponent<GameEconomy>();
        economy.ResetPreferences = reset;
        // Coins appears twice on purpose: written in list order, 300 is overwritten by 500.
        economy.IntegerPreferences = {{"Coins", 300}, {"SkyboxPreset", 1}, {"Coins", 500}};
        economy.FloatPreferences = {{"MusicLevel", 0.5f}};
        economy.StringPreferences = {{"PlayerName", "Robo"}};
    });
}

TEST(StartingPreferences, TheFirstRunWritesTheListsInOrder) {
    TestWorld w;
    Start(w, false);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 500) << "the later entry wins";
    EXPECT_EQ(PlayerPrefs::GetInt("SkyboxPreset"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicLevel"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Robo");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstTimeInitialize), 1);
}

TEST(StartingPreferences, ALaterStartWritesNothingUnlessTheStoreIsReset) {
    struct Case { bool reset; int coins; bool otherKeyKept; };
    // Without the reset the marker set below blocks the lists, so the earned 40 coins and the XP
    // key stay. With it the store is emptied first: XP is gone, the marker no longer counts, the
    // lists bring Coins to 500 and the marker is written again.
    for (auto [reset, coins, otherKeyKept] : {Case{false, 40, true}, Case{true, 500, false}}) {
        TestWorld w;
        PlayerPrefs::SetInt(PrefKeys::FirstTimeInitialize, 1);
        PlayerPrefs::SetInt("Coins", 40);  // earned since the first run
        PlayerPrefs::SetInt("XP", 7);
        Start(w, reset);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), coins) << "reset " << reset;
        EXPECT_EQ(PlayerPrefs::HasKey("XP"), otherKeyKept) << "reset " << reset;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstTimeInitialize), 1);
    }
}
}  // namespace
