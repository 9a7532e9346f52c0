// A five-star chase played end to end by the headless program: the top
// level's helicopter and robot come, the robot's death pays coins that reach
// the store's file, its freed slot brings a tank, and the helicopter and the
// tank find the player and fire.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/services/PreferenceStore.h"
#include "tests/app/cases/ChildProcess.h"

namespace {
struct CityRun {
    TempDir dir;
    std::string data = dir / "data";
    ChildResult result;
    nlohmann::json snapshot;

    CityRun(const std::string& script, const std::string& seconds) {
        const std::string state = dir / "state.json";
        result = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                         "--input", std::string(ENEMY_UNIT_SCRIPTS) + "/" + script, "--state", state});
        snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    }
    const nlohmann::json* Object(const std::string& name) const {
        if (!snapshot.is_object()) return nullptr;
        for (const auto& o : snapshot["objects"])
            if (o.value("name", "") == name) return &o;
        return nullptr;
    }
    bool Active(const std::string& name) const {
        const nlohmann::json* o = Object(name);
        return o && o->value("active", false);
    }
    int Count(const std::string& line) const {
        const std::string log = ReadText(data + "/log.txt");
        int n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
};

TEST(EnemyUnitsEndToEnd, AFiveStarChaseBringsHelicoptersAndTanksThatShoot) {
    CityRun run("five_stars.jsonl", "40");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const nlohmann::json* hub = run.Object("GameManager");
    ASSERT_TRUE(hub);
    const nlohmann::json& manager = (*hub)["components"]["GameManager"];
    EXPECT_EQ(manager["WantedLevelPoints"], 1200);
    EXPECT_EQ(manager["EnemyKillCount"], 1) << "the robot";

    EXPECT_TRUE(run.Active("PoliceHelicopter5a"));
    EXPECT_TRUE(run.Active("PoliceTank5c")) << "sent for the robot's freed slot";
    EXPECT_FALSE(run.Active("PoliceRobotUnit5b"));
    const auto& heli = (*run.Object("PoliceHelicopter5a"))["components"]["EnemyHelicopterAI"];
    EXPECT_TRUE(heli["Once"].get<bool>()) << "it has found the player";
    EXPECT_GT((*run.Object("PoliceHelicopter5a"))["position"][1].get<float>(), 15) << "it flies";
    // The tank's rays meet the player or whoever stands in the way; the player is hurt.
    EXPECT_GE(run.Count("Did Hit"), 1) << "the tank fires";
    EXPECT_LT(manager["Health"].get<int>(), 100) << "below the city's starting health";
    EXPECT_EQ(run.Count("NOT ON NAVMESH"), 0);

    auto store = PreferenceStore::Open(std::filesystem::path(run.data) / "prefs.sqlite");
    EXPECT_EQ(store->GetInt("Coins", -1), manager["Coins"].get<int>());
    EXPECT_GE(store->GetInt("Coins", -1), 100);
}
}  // namespace
