// The city played end to end by the headless program: the robot walks down
// its starting street toward the first mob; a shot that hurts one of its
// gangsters, or a roar that kills the passer-by standing with them, sets the
// pair on the robot and they shoot it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/cases/ChildProcess.h"

namespace {
struct MobRun {
    TempDir dir;
    ChildResult result;
    std::string log;
    nlohmann::json snapshot;

    MobRun(const std::string& script, const std::string& seconds) {
        const std::string data = dir / "data", state = dir / "state.json";
        result = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data, "--input",
                                         std::string(POPULATION_SCRIPTS) + "/" + script, "--state", state});
        log = ReadText(data + "/log.txt");
        snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    }
    // The components of the active objects named `name` under `parent`.
    std::vector<nlohmann::json> Under(const std::string& parent, const std::string& name) const {
        std::vector<nlohmann::json> out;
        if (!snapshot.is_object()) return out;
        for (const auto& o : snapshot["objects"])
            if (o.value("name", "") == name && o["parent"] == parent && o.value("active", false))
                out.push_back(o["components"]);
        return out;
    }
    nlohmann::json Hub() const {
        for (const auto& o : snapshot["objects"])
            if (o.value("name", "") == "GameManager") return o["components"]["GameManager"];
        return {};
    }
};
}  // namespace

// The robot sets off at 5 s, past the kerb before a taxi knocks the parked car
// there across its street (at about 10 s): it walks the street unhindered and
// comes within the second mob's district, which shows that mob patrolling.
TEST(MobEndToEnd, AHurtGangsterAndItsPartnerChaseAndShootTheRobot) {
    MobRun run("mob_fight.jsonl", "32");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.snapshot.is_object());
    for (const char* name : {"Gangster0", "Gangster1"}) {
        auto found = run.Under("GangsterMob1", name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(found[0]["AggressiveHitDetector"]["CollisionDetected"], true) << name;
        EXPECT_EQ(found[0]["EnemyAI"]["PatrolMode"], false) << name;
    }
    EXPECT_EQ(run.Under("GangsterMob1", "Gangster0")[0]["EnemyHealth"]["Health"], 110);
    auto calm = run.Under("GangsterMob2", "Gangster0");
    ASSERT_EQ(calm.size(), 1u);
    EXPECT_EQ(calm[0]["EnemyAI"]["PatrolMode"], true) << "another district's mob stays calm";

    nlohmann::json hub = run.Hub();
    ASSERT_TRUE(hub.is_object());
    EXPECT_LT(hub["Health"].get<int>(), 100) << "the gangsters' shots struck";
    EXPECT_EQ(run.log.find("NOT ON NAVMESH"), std::string::npos);
}

TEST(MobEndToEnd, ACivilianKilledBesideTheMobSetsItsGangstersOnTheRobot) {
    MobRun run("mob_onlooker.jsonl", "20.5");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.snapshot.is_object());
    auto onlooker = run.Under("GangsterMob1", "Onlooker");
    ASSERT_EQ(onlooker.size(), 1u);
    EXPECT_EQ(onlooker[0]["CivilianHealth"]["IsDead"], true) << "the roar killed the passer-by";

    int shooting = 0;
    for (const char* name : {"Gangster0", "Gangster1"}) {
        auto found = run.Under("GangsterMob1", name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(found[0]["AggressiveHitDetector"]["CollisionDetected"], true) << name;
        EXPECT_EQ(found[0]["EnemyAI"]["PatrolMode"], false) << name;
        if (found[0]["EnemyAI"]["Once"] == true) ++shooting;
    }
    EXPECT_GE(shooting, 1) << "a gangster has the robot in range";

    nlohmann::json hub = run.Hub();
    ASSERT_TRUE(hub.is_object());
    EXPECT_GE(hub["WantedLevelPoints"].get<int>(), 100) << "the passer-by's life value";
    EXPECT_LT(hub["Health"].get<int>(), 100) << "the gangsters' shots struck";
}
