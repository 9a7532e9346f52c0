// A civilian killed in play lights the first star: the robot walks to the
// first mob, roars beside the passer-by who always stands there (the street's
// spawned people come and go with the seed), the passer-by dies of the roar's
// damage, and the wanted level rises to one star with the "Wanted!" flash and
// a police car out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/cases/E2eSupport.h"


TEST(PopulationEndToEnd, ACivilianKilledByTheRoarLightsTheFirstStar) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", "18.5", "--data-dir", data,
                                              "--input", std::string(POPULATION_SCRIPTS) + "/mob_onlooker.jsonl",
                                              "--state", state});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());

    bool onlookerDead = false;
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == "Onlooker" && o["parent"] == "GangsterMob1")
            onlookerDead = o["components"]["CivilianHealth"]["IsDead"].get<bool>();
    EXPECT_TRUE(onlookerDead) << "the roar killed the passer-by";

    const nlohmann::json* hub = SnapshotObject(snapshot, "GameManager");
    ASSERT_TRUE(hub);
    const auto& manager = (*hub)["components"]["GameManager"];
    EXPECT_GE(manager["WantedLevelPoints"].get<int>(), 100) << "a civilian's life value reached the wanted points";
    EXPECT_EQ(manager["IsWanted"], true);
    EXPECT_GE(manager["ActivePoliceCars"].get<int>(), 1);

    const nlohmann::json* first = SnapshotObject(snapshot, "Star1");
    const nlohmann::json* second = SnapshotObject(snapshot, "Star2");
    const nlohmann::json* flash = SnapshotObject(snapshot, "WantedLevelTextFlash");
    ASSERT_TRUE(first && second && flash);
    EXPECT_TRUE((*first)["active"].get<bool>());
    EXPECT_FALSE((*second)["active"].get<bool>());
    EXPECT_TRUE((*flash)["active"].get<bool>());
    EXPECT_EQ((*flash)["components"]["Text"]["text"], "Wanted!");
}
