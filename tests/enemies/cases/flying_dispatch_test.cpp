// The flying dispatch: one flier every 2 s while the player flies, from the
// second-nearest flying spawn point, until the maximum is out or the pool is empty.
#include <gtest/gtest.h>

#include "tests/enemies/cases/EnemiesWorld.h"

namespace {
// A hub with flying spawn points 10, 30, 50 and 70 m out along x (the second
// nearest at 30 m) and a pool of `pool` idle stand-in fliers.
struct FlyingWorld {
    EnemiesWorld w;
    std::vector<GameObject*> fliers;
    GameObject* points = nullptr;

    explicit FlyingWorld(int pool, int maximum = 3) {
        w.test.Build([&] {
            points = &w.test.Create("FlyingSpawnPoints");
            for (float x : {50.0f, 10.0f, 70.0f, 30.0f})
                w.test.Create("Point" + std::to_string(int(x)), &points->transform).transform.SetPosition({x, 20, 0});
            for (int i = 0; i < pool; ++i) {
                GameObject& flier = w.test.Create("Flier" + std::to_string(i + 1));
                flier.SetActive(false);
                fliers.push_back(&flier);
            }
        });
        GameManager& hub = *w.hub;
        hub.FlyingSpawnPoints = points;
        hub.DistanceToFlyingSpawnPoints.assign(4, 0);
        for (GameObject* f : fliers) hub.FlyingEnemyPool.push_back(f);
        hub.MaximumNumberOfFlyingEnemies = maximum;
        hub.PlayerFlightMode = true;
        w.Step();
    }
    int Out() const {
        return static_cast<int>(std::count_if(fliers.begin(), fliers.end(), [](GameObject* f) { return f->ActiveSelf(); }));
    }
};

TEST(FlyingDispatch, OneFlierEveryTwoSecondsUpToTheMaximum) {
    struct Case { float after; int out; };
    FlyingWorld f(5, 3);
    const float start = f.w.Now();
    f.w.hub->SpawnFlyingEnemies();
    for (auto [after, out] : {Case{0, 1}, {1.9f, 1}, {2.05f, 2}, {3.9f, 2}, {4.05f, 3}, {6.05f, 3}, {12, 3}}) {
        f.w.StepTo(start + after);
        EXPECT_EQ(f.Out(), out) << after << " s";
        EXPECT_EQ(f.w.hub->ActiveFlyingEnemies, out) << after << " s";
    }
    EXPECT_EQ(f.w.hub->FlyingEnemyPool.size(), 2u);
    EXPECT_FALSE(f.w.hub->IsInvoking("SpawnFlyingEnemies")) << "the chain ends at the maximum";
    // First out first, each at the second-nearest point, upright.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.fliers[i]->ActiveSelf()) << i;
        EXPECT_EQ(f.fliers[i]->transform.Position(), Vector3(30, 20, 0)) << i;
        EXPECT_EQ(f.fliers[i]->transform.Rotation(), Quat::identity) << i;
    }
    EXPECT_FLOAT_EQ(f.w.hub->DistanceToFlyingSpawnPoints[1], Vec3::Distance({10, 20, 0}, f.w.robot->transform.Position()));
}

TEST(FlyingDispatch, SendsNothingAndSchedulesNothing) {
    struct Case { const char* why; bool flying; int pool; int distances; int active; const char* log; };
    for (const Case& c : {Case{"not flying", false, 5, 4, 0, ""},
                          {"the maximum already out", true, 5, 4, 3, ""},
                          {"an empty pool", true, 0, 4, 0, ""},
                          {"fewer distances than points", true, 5, 3, 0,
                           "GameManager: 4 flying spawn points but 3 distances; no flying enemy sent"}}) {
        FlyingWorld f(c.pool, 3);
        f.w.hub->PlayerFlightMode = c.flying;
        f.w.hub->ActiveFlyingEnemies = c.active;
        f.w.hub->DistanceToFlyingSpawnPoints.resize(static_cast<size_t>(c.distances));
        f.w.hub->SpawnFlyingEnemies();
        f.w.StepSeconds(2.1f);
        EXPECT_EQ(f.Out(), 0) << c.why;
        EXPECT_EQ(f.w.hub->ActiveFlyingEnemies, c.active) << c.why;
        EXPECT_FALSE(f.w.hub->IsInvoking("SpawnFlyingEnemies")) << c.why;
        if (*c.log) {
            EXPECT_TRUE(f.w.test.log.Contains(c.log)) << c.why;
        }
    }
}

// A flier back in the pool while the chain runs is sent again in its turn.
TEST(FlyingDispatch, AReturnedFlierIsSentAgain) {
    FlyingWorld f(2, 3);
    f.w.hub->SpawnFlyingEnemies();
    f.w.StepSeconds(2.05f);
    ASSERT_EQ(f.Out(), 2);
    // The first is destroyed: it counts itself out and goes to the back of the pool.
    f.fliers[0]->SetActive(false);
    f.w.hub->ActiveFlyingEnemies -= 1;
    f.w.hub->FlyingEnemyPool.push_back(f.fliers[0]);
    f.w.StepSeconds(2.0f);
    EXPECT_TRUE(f.fliers[0]->ActiveSelf());
    EXPECT_EQ(f.w.hub->ActiveFlyingEnemies, 2);
    EXPECT_TRUE(f.w.hub->FlyingEnemyPool.empty());
}
}  // namespace
