// The ground spawner: the head count 5.5 s after the start, each loss brought
// back 8 s later at a new point, parking and release, and the scene faults it
// survives (no reachable point, no templates).
#include <gtest/gtest.h>

#include "enemies/creatures/CutMeshOnDeath.h"
#include "platform/packages/creature/CreatureAI.h"
#include "population/DespawnAIIfOutOfRange.h"
#include "tests/enemies/cases/EnemiesWorld.h"

namespace {
EnemiesWorld SpawnerWorld(int maximum = 4) {
    return EnemiesWorld({.spawner = true, .maximumAIToSpawn = maximum});
}

// 2.5 s until it takes the player, then aiSpawningRepeatRate (3 s) before the first pass.
constexpr float kFirstPass = 5.5f;

TEST(GroundSpawner, CreatesTheHeadCountAtReachablePointsAfterFiveAndAHalfSeconds) {
    struct Case { float at; int droids; };
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    for (auto [at, droids] : {Case{2.4f, 0}, {kFirstPass - 0.1f, 0}, {kFirstPass + 0.1f, 4}, {12, 4}}) {
        w.StepTo(at);
        EXPECT_EQ(static_cast<int>(w.Droids().size()), droids) << at << " s";
        EXPECT_EQ(w.Count(), droids) << at << " s";
    }
    EXPECT_TRUE(w.spawner->allEnemiesSpawned);
    EXPECT_EQ(w.spawner->playerTransform.get(), w.robot);
    for (GameObject* droid : w.Droids()) {
        EXPECT_TRUE(droid->ActiveSelf());
        EXPECT_EQ(droid->transform.Parent(), &w.container->transform);
    }
}

TEST(GroundSpawner, ALossIsBroughtBackEightSecondsLaterAtANewPoint) {
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    w.StepTo(kFirstPass + 0.5f);
    ASSERT_EQ(w.Count(), 4);
    GameObject& lost = *w.Droids()[1];
    Kill(lost);
    w.StepSeconds(CutMeshOnDeath::CutDelay + 0.02f);
    const float cut = w.Now();
    EXPECT_FALSE(lost.ActiveSelf());
    EXPECT_EQ(w.Count(), 3) << "the count drops at the cut";

    // 5 s, then the pass's own 3 s.
    w.StepTo(cut + 7.9f);
    EXPECT_FALSE(lost.ActiveSelf());
    EXPECT_EQ(w.Count(), 3);
    w.hub->ActivePlayer->transform.SetPosition({40, 0, 40});  // the robot has moved on
    w.StepTo(cut + 8.1f);
    EXPECT_TRUE(lost.ActiveSelf());
    EXPECT_EQ(w.Count(), 4);
    EXPECT_EQ(w.Droids().size(), 4u) << "brought back, not made anew";
    EXPECT_LE(Vec3::Distance(lost.transform.Position(), Vector3(40, 0, 40)), 30.5f) << "near where the robot is now";
    EXPECT_EQ(CreatureOf(lost).health, CreatureOf(lost).startingHealth);
    EXPECT_FALSE(CreatureOf(lost).dead);
    EXPECT_FALSE(CutOf(lost).meshCutted);
}

TEST(GroundSpawner, LossesCloseTogetherNeverPutMoreThanTheMaximumOut) {
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    w.StepTo(kFirstPass + 0.5f);
    Kill(*w.Droids()[0]);
    w.StepSeconds(0.5f);
    Kill(*w.Droids()[2]);
    w.StepSeconds(0.2f);
    EXPECT_EQ(w.Count(), 2);
    int most = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        w.Step();
        most = std::max({most, w.Count(), w.ActiveDroids()});
    }
    EXPECT_EQ(most, 4);
    EXPECT_EQ(w.Count(), 4);
    EXPECT_EQ(w.ActiveDroids(), 4);
    EXPECT_EQ(w.Droids().size(), 4u);
}

TEST(GroundSpawner, ADroidLeftBehindComesBackNearThePlayer) {
    EnemiesWorld w = SpawnerWorld(1);
    w.hub->PlayerInvincible = true;
    w.StepTo(kFirstPass + 0.5f);
    GameObject& droid = *w.Droids().at(0);
    auto& despawn = *droid.GetComponent<DespawnAIIfOutOfRange>();
    despawn.despawnDistance = 5;  // any droid is too far
    w.StepSeconds(DespawnAIIfOutOfRange::kCheckInterval + 0.1f);
    ASSERT_FALSE(droid.ActiveSelf());
    EXPECT_EQ(w.Count(), 0);
    despawn.despawnDistance = 150;
    w.StepSeconds(8.1f);
    EXPECT_TRUE(droid.ActiveSelf());
    EXPECT_FALSE(despawn.despawned);
    EXPECT_EQ(w.Count(), 1);
}

TEST(GroundSpawner, ParkingHidesEveryDroidAndReleaseBringsThemBack) {
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    w.StepTo(kFirstPass + 0.5f);
    ASSERT_EQ(w.Count(), 4);
    w.spawner->EnableDisableDroid(false);
    EXPECT_EQ(w.ActiveDroids(), 0);
    EXPECT_EQ(w.Count(), 0);
    for (GameObject* droid : w.Droids()) EXPECT_TRUE(CreatureOf(*droid).dead) << droid->name;
    w.spawner->EnableDisableDroid(false);
    EXPECT_EQ(w.Count(), 0) << "never below 0";

    w.StepSeconds(1);
    w.spawner->EnableDisableDroid(true);
    EXPECT_EQ(w.ActiveDroids(), 4);
    EXPECT_EQ(w.Count(), 4);
    for (GameObject* droid : w.Droids()) {
        EXPECT_FALSE(CreatureOf(*droid).dead) << droid->name;
        EXPECT_EQ(CreatureOf(*droid).health, CreatureOf(*droid).startingHealth) << droid->name;
    }
}

TEST(GroundSpawner, AMaximumOfZeroMakesNothing) {
    EnemiesWorld w = SpawnerWorld(0);
    w.StepTo(12);
    EXPECT_TRUE(w.Droids().empty());
    EXPECT_TRUE(w.spawner->allEnemiesSpawned);
    EXPECT_EQ(w.Count(), 0);
}

// With no reachable point the first pass gives up for the frame and asks again
// in the next, instead of asking for ever inside one frame.
TEST(GroundSpawner, NoReachablePointWaitsForTheNextFramesInsteadOfHanging) {
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    w.robot->transform.SetPosition({600, 0, 600});  // far off the mesh
    w.StepTo(kFirstPass + 1);
    EXPECT_TRUE(w.Droids().empty());
    EXPECT_FALSE(w.spawner->allEnemiesSpawned);
    EXPECT_EQ(w.test.log.Count("EnemiesSpawnScript: no reachable point around the player; trying again next frame"), 1);

    w.robot->transform.SetPosition({0, 0, 0});
    w.Step(2);
    EXPECT_EQ(w.Droids().size(), 4u);
    EXPECT_TRUE(w.spawner->allEnemiesSpawned);
}

TEST(GroundSpawner, EmptyTemplatesArePassedOverOrReported) {
    {
        EnemiesWorld w({.spawner = true, .maximumAIToSpawn = 3, .droidTemplates = false});
        w.StepTo(kFirstPass + 1);
        EXPECT_TRUE(w.Droids().empty());
        EXPECT_TRUE(w.test.log.Contains("EnemiesSpawnScript on EnemiesSpawner: no enemy template; no droid made"));
    }
    {
        EnemiesWorld w = SpawnerWorld(3);
        w.hub->PlayerInvincible = true;
        w.spawner->EnemiesTemplates.insert(w.spawner->EnemiesTemplates.begin(), Template{});
        w.spawner->EnemiesTemplates.push_back(Template{});
        w.StepTo(kFirstPass + 0.5f);
        EXPECT_EQ(w.Droids().size(), 3u);
        EXPECT_EQ(w.Count(), 3);
    }
}

TEST(GroundSpawner, WithoutARobotOrCarTheFirstPassWaitsForALoss) {
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    w.hub->RobotPlayer = Ref<GameObject>();
    // 2.5 s, then the loss's 5 s and the pass's 3 s.
    w.StepTo(10.4f);
    EXPECT_TRUE(w.Droids().empty());
    w.StepTo(10.6f);
    EXPECT_EQ(w.Droids().size(), 4u);
}
}  // namespace

// Released while the player is still high in the air, the droids find no point;
// they try again every pass until the player is down.
TEST(GroundSpawner, DroidsReleasedWithNoPointComeBackOnceThePlayerIsDown) {
    EnemiesWorld w = SpawnerWorld();
    w.hub->PlayerInvincible = true;
    w.StepTo(kFirstPass + 0.5f);
    w.spawner->EnableDisableDroid(false);
    w.robot->transform.SetPosition({0, 60, 0});
    w.spawner->EnableDisableDroid(true);
    EXPECT_EQ(w.ActiveDroids(), 0);
    w.StepSeconds(3.1f);
    EXPECT_EQ(w.ActiveDroids(), 0) << "still up there";
    w.robot->transform.SetPosition({0, 0, 0});
    w.StepSeconds(3.1f);
    EXPECT_EQ(w.ActiveDroids(), 4);
    EXPECT_EQ(w.Count(), 4);

    // Parked again before a retry: the retry does not release them while the player flies.
    w.spawner->EnableDisableDroid(false);
    w.robot->transform.SetPosition({0, 60, 0});
    w.spawner->EnableDisableDroid(true);
    w.spawner->EnableDisableDroid(false);
    w.robot->transform.SetPosition({0, 0, 0});
    w.StepSeconds(7);
    EXPECT_EQ(w.ActiveDroids(), 0);
}
