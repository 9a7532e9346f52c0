// The flying enemies: their deaths and returns to the flying pool, their
// calling off when the player lands, and their shots.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/FlyingEnemyFlight.h"
#include "enemies/FlyingTankHealth.h"
#include "enemies/hunters/FlyingEnemyAI.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "scenes/enemies/HunterPieces.h"
#include "tests/enemy_units/cases/EnemyUnitsWorld.h"

namespace {
// A flier out of the pool, as the dispatch sends it: `at` from the player.
struct Flier {
    EnemyUnitsWorld& w;
    GameObject* o = nullptr;
    FlyingTankHealth* health = nullptr;
    FlyingEnemyAI* ai = nullptr;

    Flier(EnemyUnitsWorld& world, Vector3 at) : w(world) {
        w.hub->PlayerFlightMode = true;
        w.Build([&] { o = &hunters::FlyingEnemy("FlyingEnemy"); });
        health = o->GetComponent<FlyingTankHealth>();
        ai = o->GetComponent<FlyingEnemyAI>();
        o->transform.SetPosition(at);
        o->SetActive(true);
        w.hub->ActiveFlyingEnemies += 1;
    }
    int InPool() const {
        return static_cast<int>(std::count(w.hub->FlyingEnemyPool.begin(), w.hub->FlyingEnemyPool.end(), Ref<GameObject>(o)));
    }
};
}  // namespace

TEST(FlyingEnemy, ADestroyedFlierCallsTheNextAndIsBackInThePoolThreeSecondsLater) {
    EnemyUnitsWorld w;
    Flier f(w, {0, 30, 80});
    w.Step();
    const int start = f.health->_Health;
    f.health->DealDamage(start + 10);
    EXPECT_TRUE(f.health->IsDead);
    EXPECT_EQ(w.hub->ActiveFlyingEnemies, 0) << "counted out at once";
    EXPECT_TRUE(f.health->DeathExplosion->ActiveSelf());
    EXPECT_EQ(f.health->BodyMesh->sharedMaterial(), f.health->DeathMaterial);
    EXPECT_FALSE(f.ai->Enabled());
    EXPECT_FALSE(f.o->GetComponent<SphereCollider>()->Enabled());
    EXPECT_FALSE(f.o->GetComponent<BoxCollider>()->Enabled());

    f.health->DealDamage(50);  // a wreck takes more damage but does not blow up again
    EXPECT_EQ(f.health->Health, -60);
    EXPECT_EQ(w.hub->ActiveFlyingEnemies, 0);

    w.StepSeconds(0.7f);
    EXPECT_EQ(w.LogCount("AVenge Called"), 0);
    w.StepSeconds(0.1f);
    EXPECT_EQ(w.LogCount("AVenge Called"), 1);
    EXPECT_TRUE(f.o->ActiveSelf());
    w.StepSeconds(2.2f);
    EXPECT_FALSE(f.o->ActiveSelf());
    EXPECT_EQ(f.InPool(), 1);
    EXPECT_FALSE(f.health->IsDead);
    EXPECT_EQ(f.health->Health, start);
    EXPECT_FALSE(f.health->DeathExplosion->ActiveSelf());
    EXPECT_NE(f.health->BodyMesh->sharedMaterial(), f.health->DeathMaterial);
    EXPECT_TRUE(f.ai->Enabled());
    EXPECT_EQ(w.LogCount("AVenge Called"), 1);
}

TEST(FlyingEnemy, LandingSendsItBackInTheNextFrameWithoutABlast) {
    EnemyUnitsWorld w;
    Flier f(w, {0, 30, 80});
    w.Step();
    w.hub->PlayerFlightMode = false;
    w.Step();
    EXPECT_FALSE(f.o->ActiveSelf());
    EXPECT_EQ(f.InPool(), 1);
    EXPECT_EQ(w.hub->ActiveFlyingEnemies, 0);
    EXPECT_FALSE(f.health->DeathExplosion->ActiveSelf());
    w.StepSeconds(3.5f);
    EXPECT_EQ(w.LogCount("AVenge Called"), 0) << "no successor";
    EXPECT_EQ(f.InPool(), 1);
}

// It shoots the player on its clock while the player is in its volume; away,
// the count holds, and it goes on from there when the player is back.
TEST(FlyingEnemy, ItShootsOnItsClockOnlyWhileThePlayerIsInRange) {
    EnemyUnitsWorld w;
    Flier f(w, {0, 1, 20});
    f.o->GetComponent<FlyingEnemyFlight>()->SetEnabled(false);  // held where it is
    const int health = w.hub->Health;
    ASSERT_TRUE(w.StepUntil([&] { return f.ai->PlayerFound; }, 5));
    ASSERT_TRUE(w.StepUntil([&] { return w.LogCount("Player Found") == 1; }, 110));
    EXPECT_EQ(w.LogCount("Did Hit"), 1);
    EXPECT_EQ(w.hub->Health, health - f.ai->ShootDamage);
    EXPECT_TRUE(f.ai->TargetLine->gameObject->ActiveSelf());

    w.Step(40);
    const int left = f.ai->ShootFrames;
    w.player->transform.SetPosition({0, 0, -200});
    w.Step(2);
    EXPECT_FALSE(f.ai->PlayerFound);
    w.Step(60);
    EXPECT_LE(left - f.ai->ShootFrames, 2) << "the clock stands while the player is away";
    EXPECT_EQ(w.LogCount("Player Found"), 1);
    w.player->transform.SetPosition({0, 0, 0});
    int frames = 0;
    ASSERT_TRUE(w.StepUntil([&] { return ++frames, w.LogCount("Player Found") == 2; }, 110));
    EXPECT_NEAR(frames, left, 4) << "the second shot comes on the count kept from before";
}
