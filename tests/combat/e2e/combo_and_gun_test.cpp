// The city played end to end by the headless program: the fly-through
// skipped, a held melee button throwing a combo, a gun chosen on the
// inventory screen and fired, read back from the log, the snapshot and the
// analytics file; alone, and at the end of the forms' run through the
// transformations and a bike ride.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/combat/e2e/CityRun.h"

namespace {
using combate2e::CityRun;

// Held for 3.5 s: strikes at about 0.81, 1.91 and 3.01 s; then the second gun chosen and fired for 2 s.
void ExpectComboAndGun(const CityRun& run) {
    std::vector<std::string> strikes;
    std::copy_if(run.log.begin(), run.log.end(), std::back_inserter(strikes),
                 [](const std::string& l) { return l == "1" || l == "2" || l == "3" || l == "4"; });
    EXPECT_EQ(strikes, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), "Current Gun Index is 2"), run.log.end());

    const nlohmann::json* hub = run.Component("GameManager", "GameManager");
    const nlohmann::json* melee = run.Component("RobotPlayer", "CharacterCombatController");
    const nlohmann::json* gun = run.Component("Gun2", "Gun");
    const nlohmann::json* counter = run.Component("AmmoCounter", "AmmoCounter");
    const nlohmann::json* mag = run.Component("MagCounter", "Text");
    const nlohmann::json* reserve = run.Component("InventoryCounter", "Text");
    ASSERT_TRUE(hub && melee && gun && counter && mag && reserve);
    EXPECT_EQ((*hub)["CurrentGun"], 2);
    EXPECT_EQ((*hub)["InventoryOpen"], false);
    EXPECT_EQ((*melee)["MeeleModifier"], 3) << "the combo stopped before the big kick";
    EXPECT_EQ((*gun)["armed"], true);
    EXPECT_GT((*gun)["shotsFired"].get<int>(), 10) << "two seconds of fire";
    EXPECT_EQ((*counter)["SelectedWeapon"], 1);
    EXPECT_EQ((*counter)["GunEquipped"], true);
    EXPECT_EQ((*mag)["text"], std::to_string((*gun)["loaded"].get<int>()));
    EXPECT_EQ((*reserve)["text"], std::to_string((*gun)["reserve"].get<int>()));
}

TEST(CombatEndToEnd, AComboAndAGunFiredInTheCity) {
    CityRun run("combo_and_gun.jsonl", "19");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ExpectComboAndGun(run);
    EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "Gameplay"), 1)
        << ::testing::PrintToString(run.events);
}

TEST(CombatEndToEnd, TheWholeRunThroughTheFormsABikeAComboAndAGun) {
    // The forms' run (flying car, car, tiger, robot, a bike ride) from 11 s to 46 s, the fight from 48 s;
    // the first quest's call rings at 55 s and is declined.
    CityRun run("whole_run.jsonl", "57");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ExpectComboAndGun(run);
    EXPECT_EQ(run.events,
              (std::vector<std::string>{"SplashScreen", "Gameplay", "TransformToDrone", "TransformToCar",
                                        "TransformToTigerFromCar", "TransformToRobotrFromTiger",
                                        "TransformToCar", "TransformToRobot", "Quest1IncomingCall",
                                        "Quest1CancelCall", "CancelCall"}))
        << "the analytics events in order";
    const nlohmann::json* hub = run.Component("GameManager", "GameManager");
    ASSERT_TRUE(hub);
    EXPECT_EQ((*hub)["ActivePlayer"], "RobotPlayer");
    EXPECT_EQ((*hub)["PlayerBikeMode"], false);
}
}  // namespace
