// The city played headless on a first visit: the districts round the player
// fill once the master user interface opens, and their civilians walk the
// sidewalks between two state snapshots.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tests/app/cases/E2eSupport.h"

namespace {
// The shown civilians of a run of `seconds`, by their district's container and their place in it.
std::map<std::string, SnapshotPlace> ShownCivilians(const std::string& seconds) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                              "--input", std::string(POPULATION_SCRIPTS) + "/first_walk.jsonl",
                                              "--state", state});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ShownPlaces(nlohmann::json::parse(ReadText(state), nullptr, false), "NPC", "CivilianHealth");
}
}  // namespace

TEST(PopulationEndToEnd, CiviliansWalkTheSidewalksNearThePlayer) {
    auto before = ShownCivilians("10");
    auto after = ShownCivilians("12");
    EXPECT_GE(before.size(), 24u) << "several districts round the start are shown";
    ASSERT_EQ(before.size(), after.size());
    const int moved = MovedFarther(before, after, 1.0f, 0.17f, "stays on the sidewalk's top");
    EXPECT_GT(moved, static_cast<int>(before.size()) * 3 / 4) << "most walk more than a metre in two seconds";
}
