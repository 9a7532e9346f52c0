// The city played headless on a first visit: the districts round the player
// fill once the master user interface opens, and their civilians walk the
// sidewalks between two state snapshots.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tests/app/cases/ChildProcess.h"

namespace {
struct Walker {
    std::string district;
    float x, y, z;
};

// The shown civilians of a run of `seconds`, by their container's district and their place in it.
std::map<std::string, Walker> ShownCivilians(const std::string& seconds) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                              "--input", std::string(POPULATION_SCRIPTS) + "/first_walk.jsonl",
                                              "--state", state});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    std::map<std::string, Walker> shown;
    if (!snapshot.is_object()) return shown;
    std::map<std::string, int> seen;
    for (const auto& o : snapshot["objects"]) {
        if (o.value("tag", "") != "NPC" || !o.value("active", false) || !o["components"].contains("CivilianHealth"))
            continue;
        const auto& p = o["position"];
        std::string key = o.value("name", "") + "#" + std::to_string(seen[o.value("name", "")]++);
        shown[key] = {o["parent"].is_string() ? o["parent"].get<std::string>() : "", p[0], p[1], p[2]};
    }
    return shown;
}
}  // namespace

TEST(PopulationEndToEnd, CiviliansWalkTheSidewalksNearThePlayer) {
    auto before = ShownCivilians("10");
    auto after = ShownCivilians("12");
    EXPECT_GE(before.size(), 24u) << "several districts round the start are shown";
    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (const auto& [name, a] : before) {
        auto b = after.find(name);
        ASSERT_NE(b, after.end()) << name;
        const float dx = b->second.x - a.x, dz = b->second.z - a.z;
        if (dx * dx + dz * dz > 1.0f) ++moved;
        EXPECT_NEAR(b->second.y, 0.17f, 0.1f) << name << " stays on the sidewalk's top";
    }
    EXPECT_GT(moved, static_cast<int>(before.size()) * 3 / 4) << "most walk more than a metre in two seconds";
}
