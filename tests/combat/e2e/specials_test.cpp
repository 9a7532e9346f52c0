// The special moves played end to end in the headless city: the kick button
// offered beside the parked car, each special button pressed in turn, the
// energy the smash and the three energy attacks spend, the effect attacks'
// camera on during the roar and gone at the end, and the parked car hurt.
#include <gtest/gtest.h>

#include "tests/combat/e2e/CityRun.h"

namespace {
using combate2e::CityRun;

bool Shown(const CityRun& run, const std::string& object) {
    if (!run.snapshot.is_object()) return false;
    for (const auto& o : run.snapshot["objects"])
        if (o.value("name", "") == object) return o.value("active", false);
    return false;
}

// Four moves of 50 energy each (smash, bolt, blast, beam) from the full 1000.
constexpr int kEnergyLeft = 800;

TEST(SpecialsEndToEnd, DuringTheRoarItsCameraAndEffectAreOnAndTheParkedCarIsHurt) {
    // The roar was pressed at 20.5 s; its effect lasts 3 s.
    CityRun run("specials.jsonl", "22");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err << " (the kick button must be shown at 11 s)";
    const nlohmann::json* hub = run.Component("GameManager", "GameManager");
    const nlohmann::json* robot = run.Component("RobotPlayer", "CharacterCombatController");
    const nlohmann::json* car = run.Component("DummyCar0", "TrafficCarHealth");
    ASSERT_TRUE(hub && robot && car);
    EXPECT_EQ((*hub)["Energy"], kEnergyLeft);
    EXPECT_TRUE(Shown(run, "SpecialAttackCamera"));
    EXPECT_TRUE(Shown(run, "EffectRoar"));
    EXPECT_EQ((*robot)["CurrentSpecialEffect"], "EffectRoar");
    EXPECT_EQ((*robot)["isSpecialAttackPlaying"], true);
    EXPECT_LT((*car)["Health"].get<int>(), (*car)["_Health"].get<int>()) << "the roar reached the car beside";
}

TEST(SpecialsEndToEnd, AfterEveryMoveTheSpecialCameraAndEffectsAreGone) {
    // The last, the run smash, was pressed at 36.5 s and ends about 3.75 s later.
    CityRun run("specials.jsonl", "42");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const nlohmann::json* hub = run.Component("GameManager", "GameManager");
    const nlohmann::json* robot = run.Component("RobotPlayer", "CharacterCombatController");
    ASSERT_TRUE(hub && robot);
    EXPECT_EQ((*hub)["Energy"], kEnergyLeft);
    EXPECT_EQ((*robot)["isSpecialAttackPlaying"], false);
    EXPECT_EQ((*robot)["runSmashPending"], false);
    EXPECT_FALSE(Shown(run, "SpecialAttackCamera"));
    for (const char* effect : {"EffectRoar", "EffectMagic", "EffectTornado", "EffectShark", "EffectRunSmash"})
        EXPECT_FALSE(Shown(run, effect)) << effect;
}
}  // namespace
