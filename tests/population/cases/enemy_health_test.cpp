/*
 * Checks how a gangster dies and what becomes of it afterwards. Gangster sets up a PopulationWorld
 * with a mob of one and keeps raw pointers to that gangster and its health; the tests deal damage
 * and read back the body, the gun and the flags. Those pointers hold good as long as the gangster
 * exists, which for a non-poolable one ends about three seconds after its death.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "population/AggressiveHitDetector.h"
#include "population/EnemyAI.h"
#include "population/MobInteractable.h"
#include "scenes/population/MobPieces.h"
#include "tests/population/cases/PopulationWorld.h"

namespace {
struct Gangster {
    PopulationWorld w;
    GameObject* g = nullptr;
    EnemyHealth* health = nullptr;

    explicit Gangster(bool poolable = true) {
        w.test.Build([&] {
            MobInteractable& mob = mobs::MakeMob("Mob", {0, 0, 40}, {{{0, 0, 40}, 180}}, 0);
            g = mob.Gangsters[0].get();
            health = g->GetComponent<EnemyHealth>();
            // Set inside Build, ahead of the first step and of any damage.
            health->PoolableEnemy = poolable;
        });
        w.Step();
    }
    bool BodyShown() {
        // Empty references are skipped. One hidden mesh is enough for false, so a false result
        // does not prove that the whole body is hidden.
        for (const Ref<Renderer>& r : health->CharacterMeshes)
            if (r && !r->Enabled()) return false;
        return true;
    }
};
}  // namespace

TEST(GangsterHealth, DiesOnceHoweverFarBelowZero) {
    Gangster x;
    // Leaves 10 points; the 50 that follow give -40, and the last 10 give -50.
    x.health->DealDamage(mobs::kGangsterHealth - 10);
    EXPECT_FALSE(x.health->Dead);
    x.health->DealDamage(50);
    EXPECT_EQ(x.health->Health, -40);
    EXPECT_TRUE(x.health->Dead);
    EXPECT_FALSE(x.BodyShown());
    EXPECT_TRUE(x.health->DeathDoll->ActiveSelf());
    EXPECT_FALSE(x.health->EnemyArtificialIntelligence->Gun->ActiveSelf());
    EXPECT_TRUE(x.g->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(x.g->GetComponent<CapsuleCollider>()->Enabled());
    x.health->DealDamage(10);
    EXPECT_EQ(x.health->Health, -50) << "damage after death still counts";
    EXPECT_TRUE(x.health->Dead);
}

TEST(GangsterHealth, ResetsForReuseOrIsRemovedForGood) {
    struct Case {
        bool poolable;
        float after;
        bool exists, active;
    };
    // The times bracket the moment of reuse: at 3.0 s the body still lies there, by 3.2 s it is
    // reset and inactive.
    const Case cases[] = {
        {true, 3.0f, true, true},     // still dead
        {true, 3.2f, true, false},    // reset and back in its pool
        {false, 3.05f, false, false}, // removed, never reset
    };
    for (const Case& c : cases) {
        Gangster x(c.poolable);
        // The Ref turns false once the gangster is destroyed, while x.g would dangle. That is why
        // the loop moves on before touching x.g or x.health.
        Ref<GameObject> ref = x.g;
        x.health->DealDamage(1000);
        x.w.StepSeconds(c.after);
        ASSERT_EQ(static_cast<bool>(ref), c.exists) << "poolable " << c.poolable << " after " << c.after;
        if (!c.exists) continue;
        EXPECT_EQ(x.g->ActiveSelf(), c.active) << c.after;
        if (!c.active) {
            EXPECT_FALSE(x.health->Dead);
            EXPECT_EQ(x.health->Health, mobs::kGangsterHealth);
            EXPECT_TRUE(x.BodyShown());
            EXPECT_FALSE(x.health->DeathDoll->ActiveSelf());
            EXPECT_TRUE(x.health->EnemyArtificialIntelligence->Gun->ActiveSelf());
            EXPECT_FALSE(x.g->GetComponent<Rigidbody>()->isKinematic);
        }
    }
}
