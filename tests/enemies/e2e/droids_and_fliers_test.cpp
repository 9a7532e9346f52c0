// The city played end to end by the headless program: the droids come round
// the robot once the game starts; the flying car parks them and draws fliers,
// and landing sends the fliers home and brings the droids back.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/app/cases/ChildProcess.h"

namespace {
// Runs the whole program as a child process and answers questions about the state file it leaves
// behind. The snapshot shows only one moment, so the three tests replay the same input script and
// differ in how long they let it run: 23, 32 and 40 seconds. Each test asserts the exit code
// before anything else, because most of the helpers index the snapshot without checking that it
// was parsed.
struct CityRun {
    TempDir dir;
    ChildResult result;
    nlohmann::json snapshot;

    explicit CityRun(const std::string& seconds) {
        const std::string data = dir / "data", state = dir / "state.json";
        result = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                         "--input", std::string(ENEMIES_SCRIPTS) + "/flight.jsonl", "--state", state});
        // With exceptions off, text that is not JSON gives a discarded value instead of a throw,
        // and Object then answers null.
        snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    }
    // Finds active objects only, so null can mean absent or switched off. The pointer leads into
    // snapshot and must not outlive this CityRun.
    const nlohmann::json* Object(const std::string& name) const {
        if (!snapshot.is_object()) return nullptr;
        for (const auto& o : snapshot["objects"])
            if (o.value("name", "") == name && o.value("active", false)) return &o;
        return nullptr;
    }
    const nlohmann::json& Hub() const { return (*Object("GameManager"))["components"]["GameManager"]; }
    // Takes inactive children too, unlike Object, since parked droids must still be listed to be
    // checked.
    std::vector<const nlohmann::json*> Droids() const {
        std::vector<const nlohmann::json*> out;
        for (const auto& o : snapshot["objects"])
            if (o.contains("parent") && o["parent"] == "Droids") out.push_back(&o);
        return out;
    }
    // Searching backwards from position 0 can match only at the start, so this counts names that
    // begin with the prefix, whatever follows it.
    int Active(const std::string& prefix) const {
        int n = 0;
        for (const auto& o : snapshot["objects"])
            if (o.value("active", false) && o.value("name", "").rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int SpawnerCount() const {
        return (*Object("EnemiesSpawner"))["components"]["EnemiesSpawnScript"]["currentSpawnedAICount"];
    }
};

// Leaves out the height, index 1: offsets of 3 along x and 4 along z give 5 at any difference in
// y.
float FlatDistance(const nlohmann::json& a, const nlohmann::json& b) {
    return std::hypot(a["position"][0].get<float>() - b["position"][0].get<float>(),
                      a["position"][2].get<float>() - b["position"][2].get<float>());
}

TEST(EnemiesEndToEnd, DroidsSurroundTheRobot) {
    CityRun run("23");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const nlohmann::json* robot = run.Object("RobotPlayer");
    ASSERT_NE(robot, nullptr);
    ASSERT_EQ(run.Droids().size(), 5u);
    // Each starts on its own random reachable point: most are at the robot, none far.
    int close = 0;
    for (const nlohmann::json* droid : run.Droids()) {
        EXPECT_TRUE((*droid)["active"].get<bool>()) << (*droid)["name"];
        EXPECT_LT(FlatDistance(*droid, *robot), 20) << (*droid)["name"] << " comes to the robot";
        if (FlatDistance(*droid, *robot) < 8) ++close;
    }
    EXPECT_GE(close, 3) << "the droids have run to the robot";
    EXPECT_EQ(run.SpawnerCount(), 5);
}

TEST(EnemiesEndToEnd, TheFlyingCarParksTheDroidsAndDrawsFliers) {
    CityRun run("32");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.Hub()["ActivePlayer"], "FlyingCarPlayer");
    EXPECT_EQ(run.Hub()["ActiveFlyingEnemies"], 2) << "the maximum, one every 2 s";
    EXPECT_EQ(run.Active("FlyingEnemy"), 2);
    for (const nlohmann::json* droid : run.Droids()) EXPECT_FALSE((*droid)["active"].get<bool>()) << (*droid)["name"];
    EXPECT_EQ(run.SpawnerCount(), 0);
}

TEST(EnemiesEndToEnd, LandingSendsTheFliersHomeAndBringsTheDroidsBack) {
    CityRun run("40");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const nlohmann::json* robot = run.Object("RobotPlayer");
    // Object skips inactive objects, so this also proves that the robot is switched on.
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(run.Hub()["ActiveFlyingEnemies"], 0);
    EXPECT_EQ(run.Active("FlyingEnemy"), 0);
    EXPECT_EQ(run.Hub()["FlyingEnemyPool"].size(), 4u) << "every flier back in the pool";
    for (const nlohmann::json* droid : run.Droids()) {
        EXPECT_TRUE((*droid)["active"].get<bool>()) << (*droid)["name"];
        EXPECT_LT(FlatDistance(*droid, *robot), 45) << (*droid)["name"];
    }
    EXPECT_EQ(run.SpawnerCount(), 5);
}
}  // namespace
