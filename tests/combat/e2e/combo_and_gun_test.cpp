// The city played end to end by the headless program: the fly-through
// skipped, a held melee button throwing a combo, a gun chosen on the
// inventory screen and fired, read back from the log, the snapshot and the
// analytics file.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/cases/ChildProcess.h"

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const nlohmann::json* Component(const nlohmann::json& state, const std::string& object,
                                const std::string& component) {
    for (const auto& o : state["objects"])
        if (o.value("name", "") == object && o["components"].contains(component))
            return &o["components"][component];
    return nullptr;
}

TEST(CombatEndToEnd, AComboAndAGunFiredInTheCity) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(
        ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", "19", "--data-dir", data, "--input",
                       std::string(COMBAT_SCRIPTS) + "/combo_and_gun.jsonl", "--state", state});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Held from 10 s to 13.5 s: strikes at about 10.8, 11.9 and 13.0 s, the fourth would come at 14.1 s.
    std::vector<std::string> log = Lines(ReadText(data + "/log.txt"));
    std::vector<std::string> strikes;
    std::copy_if(log.begin(), log.end(), std::back_inserter(strikes),
                 [](const std::string& l) { return l == "1" || l == "2" || l == "3" || l == "4"; });
    EXPECT_EQ(strikes, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "Current Gun Index is 2"), log.end());

    nlohmann::json snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    const nlohmann::json* hub = Component(snapshot, "GameManager", "GameManager");
    const nlohmann::json* melee = Component(snapshot, "RobotPlayer", "CharacterCombatController");
    const nlohmann::json* gun = Component(snapshot, "Gun2", "Gun");
    const nlohmann::json* counter = Component(snapshot, "AmmoCounter", "AmmoCounter");
    const nlohmann::json* mag = Component(snapshot, "MagCounter", "Text");
    const nlohmann::json* reserve = Component(snapshot, "InventoryCounter", "Text");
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

    std::vector<std::string> events;
    for (const std::string& line : Lines(ReadText(data + "/analytics.jsonl"))) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object()) events.push_back(j.value("name", ""));
    }
    auto splash = std::find(events.begin(), events.end(), "SplashScreen");
    auto gameplay = std::find(events.begin(), events.end(), "Gameplay");
    EXPECT_TRUE(splash != events.end() && gameplay != events.end() && splash < gameplay)
        << ::testing::PrintToString(events);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Gameplay"), 1);
}
}  // namespace
