// The city played end to end by the headless program: a script raises the
// wanted level, police cars drive to the robot and let their officers out;
// once the player has flown out of reach and the wanted timer runs out,
// every unit and officer is gone. The officers stand and shoot at the robot.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/app/cases/ChildProcess.h"

namespace {
struct CityRun {
    TempDir dir;
    ChildResult result;
    nlohmann::json snapshot;

    CityRun(const std::string& script, const std::string& seconds) {
        const std::string data = dir / "data", state = dir / "state.json";
        result = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                         "--input", std::string(POLICE_SCRIPTS) + "/" + script, "--state", state});
        snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    }
    std::vector<const nlohmann::json*> Active(const std::string& prefix) const {
        std::vector<const nlohmann::json*> found;
        if (!snapshot.is_object()) return found;
        for (const auto& o : snapshot["objects"])
            if (o.value("active", false) && o.value("name", "").rfind(prefix, 0) == 0) found.push_back(&o);
        return found;
    }
    const nlohmann::json& Hub() const { return (*Active("GameManager").at(0))["components"]["GameManager"]; }
};

float Distance(const nlohmann::json& a, const nlohmann::json& b) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += std::pow(a["position"][i].get<float>() - b["position"][i].get<float>(), 2.0f);
    return std::sqrt(sum);
}

TEST(PoliceEndToEnd, CarsDriveToTheRobotAndLetTheirOfficersOut) {
    CityRun run("chase.jsonl", "12");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_EQ(run.Active("RobotPlayer").size(), 1u);
    const nlohmann::json& robot = *run.Active("RobotPlayer")[0];
    EXPECT_EQ(run.Hub()["WantedLevelPoints"], 300);
    EXPECT_EQ(run.Hub()["ActivePoliceCars"], 2);
    int arrived = 0;
    for (const nlohmann::json* car : run.Active("PoliceCar")) {
        const auto& ai = (*car)["components"]["PoliceCarAI"];
        if (!ai["PoliceOut"].get<bool>()) continue;
        ++arrived;
        EXPECT_LT(Distance(*car, robot), 10) << (*car)["name"];
    }
    EXPECT_GE(arrived, 1) << "a car has reached the robot";
    EXPECT_GE(run.Active("PoliceOfficer").size(), 2u) << "a crew of two is out";
    for (const nlohmann::json* officer : run.Active("PoliceOfficer")) {
        const auto& parts = (*officer)["components"];
        EXPECT_EQ(parts["EnemyAI"]["Once"], true) << "the robot is in its range";
        EXPECT_EQ(parts["Animator"]["state"], "Shoot") << "and it fires at it";
    }
    EXPECT_LT(run.Hub()["Health"].get<int>(), 100) << "the shots struck";
}

// Out of reach in the flying car, high above the officers: no contact refills the timer.
// The fliers sent after the flying car shoot at it: the script heals it now and then to stay up.
TEST(PoliceEndToEnd, WhenTheTimerRunsOutEveryUnitIsGone) {
    CityRun run("escape.jsonl", "95");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.Hub()["IsWanted"], false);
    EXPECT_EQ(run.Hub()["WantedLevelPoints"], 0);
    EXPECT_EQ(run.Hub()["ActivePoliceCars"], 0);
    EXPECT_TRUE(run.Active("PoliceCar").empty());
    EXPECT_TRUE(run.Active("PoliceHelicopter").empty());
    EXPECT_TRUE(run.Active("PoliceOfficer").empty());
    EXPECT_TRUE(run.Active("PoliceRobot").empty());
}
}  // namespace
