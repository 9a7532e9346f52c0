/*
 * Checks how a mob of gangsters posted in an area warns the player, turns on the player, is wiped
 * out and comes back. Each test builds its own Mob fixture with its own world, then acts on it by
 * hurting a gangster or moving the player, mostly stepping time afterwards so that triggers,
 * timers and agents can run. Results are read from three places: the mob's pool (DeathCount,
 * PoolEmpty), its area trigger (Once, CurrentActiveMob) and the components on the gangsters. The
 * refill tests rely on an order: kill, wait out the reset delay, then respawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/DamageTargets.h"
#include "enemies/EnemyHealth.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "population/AggressiveHitDetector.h"
#include "population/LifeSpawner.h"
#include "population/EnemyAI.h"
#include "population/MobInteractable.h"
#include "population/MobTrigger.h"
#include "scenes/population/MobPieces.h"
#include "scenes/population/PopulationScene.h"
#include "tests/population/cases/PopulationWorld.h"

namespace {
constexpr const char* kMobHint =
    "If You Hit Or Run Into Mob Gangsters, They Will Attack You, You Can Shoot Them To Earn Cash And Respect!";

// The objects live in the world w; mob and area only point into it, so they are good for as long
// as the fixture is. Gangsters are addressed by index, and index i is also the order of the posts,
// which the partner and respawn checks count on.
struct Mob {
    PopulationWorld w;
    MobInteractable* mob = nullptr;
    MobTrigger* area = nullptr;

    // A mob of `size` at (0, 0, 40), its posts a metre and a half apart along x;
    // the player well outside its area.
    explicit Mob(int size) {
        // The player is placed 60 units from the mob before it is built, so the mob starts out
        // calm.
        w.PutPlayer({0, 0, -20});
        std::vector<mobs::Post> posts;
        for (int i = 0; i < size; ++i) posts.push_back({{1.5f * i, 0, 40}, 180});
        // The lambda fills in mob, so the lookup of its trigger has to come after the build.
        w.test.Build([&] { mob = &mobs::MakeMob("Mob", {0, 0, 40}, posts, 0); });
        area = mob->GetComponent<MobTrigger>();
        w.StepSeconds(0.2f);
    }
    GameObject& Gangster(int i) { return *mob->Gangsters[i]; }
    AggressiveHitDetector& Temper(int i) { return *Gangster(i).GetComponent<AggressiveHitDetector>(); }
    EnemyAI& Gunman(int i) { return *Gangster(i).GetComponent<EnemyAI>(); }
    EnemyHealth& Health(int i) { return *Gangster(i).GetComponent<EnemyHealth>(); }
    // A gangster counts as aggressive only when every sign agrees: the hit was noted, the AI is on
    // and off patrol, the gun sits at its drawn position, the danger canvas is gone, and it is
    // chasing or already in range. One missing sign gives false, so EXPECT_FALSE on this does not
    // prove a gangster is fully calm; the tests check PatrolMode separately for that.
    bool Aggressive(int i) {
        AggressiveHitDetector& t = Temper(i);
        EnemyAI& g = Gunman(i);
        GameObject& gun = *g.Gun;
        // Local positions are compared, so the result does not depend on where the gangster stands
        // or which way it faces.
        bool drawn = Vec3::Magnitude(gun.transform.LocalPosition() - t.GunDrawTransform->transform.LocalPosition()) < 1e-4f;
        // Its agent carries it to the player, unless the player is already in range.
        bool chasing = Gangster(i).GetComponent<NavMeshAgent>()->Enabled() || g.Once;
        return t.CollisionDetected && g.Enabled() && !g.PatrolMode && drawn && !t.DangerCanvas->ActiveSelf() && chasing;
    }
    bool HintShown() {
        return w.hub->InteractableTutorialWindow->ActiveSelf() && w.hub->InteractableTutorialText->text == kMobHint;
    }
    // Goes through the general damage call by component name, the way a weapon would reach it, and
    // not through EnemyHealth directly.
    void Hurt(int i, int damage) { DealDamageTo(Gangster(i), "EnemyHealth", damage); }
};
}  // namespace

// Partners are taken in twos by index: 0 with 1, 2 with 3. In a mob of three, index 2 has nobody
// beside it, so it rouses alone and the first pair stays calm. In a mob of four, hurting 3 rouses
// 2 as well but neither 0 nor 1.
TEST(GangsterMob, ProvokingOneGangsterRousesItsPartner) {
    struct Case {
        const char* label;
        int size;
        int provoked;
        bool bump;  // the player runs into it instead of hurting it
        std::vector<bool> aggressive;
    };
    const Case cases[] = {
        {"first of a pair, hurt", 2, 0, false, {true, true}},
        {"second of a pair, hurt", 2, 1, false, {true, true}},
        {"first of a pair, bumped", 2, 0, true, {true, true}},
        {"a lone third, its own partner", 3, 2, false, {false, false, true}},
        {"second pair of four", 4, 3, false, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        Mob m(c.size);
        if (c.bump) {
            // Half a unit from the gangster's centre is close enough for the two to touch; the
            // steps after it let the physics report the contact.
            m.w.PutPlayer(m.Gangster(c.provoked).transform.Position() + Vector3(0, 0, 0.5f));
            m.w.Step(3);
        } else {
            // No step follows the damage, so everything checked below must already have happened
            // inside the damage call.
            m.Hurt(c.provoked, 10);
        }
        for (int i = 0; i < c.size; ++i) EXPECT_EQ(m.Aggressive(i), c.aggressive[i]) << c.label << ", gangster " << i;
        EXPECT_FALSE(m.area->Particles->ActiveSelf()) << c.label;
        EXPECT_TRUE(m.HintShown()) << c.label;
        EXPECT_TRUE(m.area->Once) << c.label;
        EXPECT_FALSE(m.area->MobBlip->ActiveSelf()) << c.label;
        // A bump rouses the pair but does not mark the mob as fighting; only damage sets
        // CurrentActiveMob.
        EXPECT_EQ(m.area->CurrentActiveMob, !c.bump) << c.label << ": fighting once one is hurt";
    }
}

TEST(GangsterMob, TheHintShowsOnceAndOnlyTheFirstHurtAlerts) {
    Mob m(2);
    m.Hurt(0, 10);
    ASSERT_TRUE(m.HintShown());
    // Closing the window by hand makes a second hint visible to the test: if a later hit opened it
    // again, the check below would fail.
    m.w.hub->InteractableTutorialWindow->SetActive(false);
    m.Hurt(0, 10);
    m.Hurt(1, 10);
    EXPECT_FALSE(m.w.hub->InteractableTutorialWindow->ActiveSelf()) << "a roused mob shows no second hint";
    EXPECT_TRUE(m.Health(0).Hit);
    // Gangster 0 took two hits of 10, hence 20; the hit on gangster 1 must not show up in this
    // total.
    EXPECT_EQ(m.Health(0).Health, mobs::kGangsterHealth - 20);
}

TEST(GangsterMob, WalkingIntoTheAreaWarnsButRousesNoGangster) {
    Mob m(2);
    // Eight units from the mob's centre at z 40: inside the area, yet not touching anyone.
    m.w.PutPlayer({0, 0, 32});
    m.w.StepSeconds(0.2f);
    EXPECT_TRUE(m.HintShown());
    EXPECT_TRUE(m.area->Once);
    // The area's collider goes off with the first warning; respawning the mob turns it on again.
    EXPECT_FALSE(m.area->GetComponent<SphereCollider>()->Enabled());
    EXPECT_FALSE(m.area->MobBlip->ActiveSelf());
    EXPECT_FALSE(m.area->CurrentActiveMob);
    EXPECT_FALSE(m.Aggressive(0) || m.Aggressive(1));
    EXPECT_TRUE(m.Gunman(0).PatrolMode);
}

// Gangsters are killed one at a time in index order, and respect is expected only with the last.
// DeathCount doubles as the index of the next victim, since it counts those that have died and
// been reset.
TEST(GangsterMob, WipingOutTheMobEarnsRespectAndItReArmsOnce) {
    Mob m(4);
    struct Step {
        int killed;  // gangsters dead and reset so far
        bool respect;
    };
    for (Step s : {Step{1, false}, Step{3, false}, Step{4, true}}) {
        // PoolEmpty is needed to end the loop. With the fourth death DeathCount goes back to 0, so
        // DeathCount < 4 alone would stay true and the loop would start on gangster 0 again.
        while (m.mob->DeathCount < s.killed && !m.mob->PoolEmpty) {
            int next = m.mob->DeathCount;
            m.Hurt(next, 1000);
            EXPECT_TRUE(m.Health(next).Dead);
            // The reset runs on a delay after death, and the loop must wait it out before it reads
            // DeathCount again.
            m.w.StepSeconds(EnemyHealth::ResetDelay + 0.1f);
            EXPECT_FALSE(m.Gangster(next).ActiveSelf()) << "gangster " << next << " back in its pool";
        }
        EXPECT_EQ(m.w.hub->RespectFlashText->ActiveSelf(), s.respect) << s.killed << " killed";
        EXPECT_EQ(m.mob->PoolEmpty, s.respect) << s.killed << " killed";
    }
    EXPECT_EQ(m.mob->DeathCount, 0);

    // Moved about while dead, the gangsters come back at their posts, calm.
    m.Gangster(2).transform.SetPosition({30, 0, 10});
    m.mob->RespawnGangsters();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m.Gangster(i).ActiveSelf()) << i;
        Vector3 off = m.Gangster(i).transform.Position() - m.mob->GangsterPositions[i]->transform.Position();
        EXPECT_NEAR(std::hypot(off.x, off.z), 0, 1e-3f) << i << ": at its post (standing on the mesh)";
        EXPECT_TRUE(m.Gunman(i).PatrolMode) << i;
        EXPECT_TRUE(m.Temper(i).DangerCanvas->ActiveSelf()) << i;
        EXPECT_FALSE(m.Temper(i).CollisionDetected) << i;
    }
    EXPECT_FALSE(m.mob->PoolEmpty) << "re-armed once";
    EXPECT_FALSE(m.area->Once);
    EXPECT_FALSE(m.area->CurrentActiveMob);
    EXPECT_TRUE(m.area->GetComponent<SphereCollider>()->Enabled());
    EXPECT_TRUE(m.area->Particles->ActiveSelf());
    EXPECT_TRUE(m.area->MobBlip->ActiveSelf());

    // A second call (the spawner asks while the player stays away) leaves living gangsters where they are.
    m.w.Step();
    // With PoolEmpty now false the call has nothing to refill. Post 0 is at x 0, so an x still at
    // 5 shows the gangster was not sent back.
    m.Gangster(0).transform.SetPosition({5, 0, 30});
    m.mob->RespawnGangsters();
    EXPECT_NEAR(m.Gangster(0).transform.Position().x, 5, 1e-3f);
}

// The district sits at z 40 and shows its mob within 60 units. The near place is 30 away and the
// far one 80, well clear of the limit on both sides.
TEST(GangsterMob, ItsDistrictShowsItNearAndReArmsItWhileThePlayerIsAway) {
    Mob m(2);
    LifeSpawner* district = nullptr;
    m.w.test.Build([&] {
        GameObject& root = GameObject::Create("Districts");
        district = &BuildLoopDistrict({.name = "District",
                                       .centre = {0, 0, 40},
                                       .points = {{-10, 0, 30}, {10, 0, 30}, {0, 0, 50}},
                                       .members = 0,
                                       .spawnerDistance = 60},
                                      root.transform, {});
        mobs::JoinDistricts({m.mob}, {district});
    });
    ASSERT_EQ(district->GangMobObject.get(), m.mob->gameObject);
    GameObject& mob = *m.mob->gameObject;
    const Vector3 near{0, 0, 10}, away{0, 0, -40};
    auto at = [&](Vector3 place) {
        m.w.PutPlayer(place);
        m.w.Step(2);
    };

    struct Case {
        const char* what;
        Vector3 player;
        bool shown;
    };
    for (Case c : {Case{"calm, the player near", near, true}, {"calm, the player away", away, false},
                   {"calm, the player back", near, true}}) {
        at(c.player);
        EXPECT_EQ(mob.ActiveSelf(), c.shown) << c.what;
    }

    m.Hurt(0, 1000);
    m.Hurt(1, 1000);
    // Both gangsters are dead but not yet reset, so the mob still counts as fighting and distance
    // alone must not hide it.
    at(away);
    EXPECT_TRUE(mob.ActiveSelf()) << "a mob that fights stays out";
    m.w.StepSeconds(EnemyHealth::ResetDelay + 0.1f);
    m.w.Step(2);
    EXPECT_FALSE(m.mob->PoolEmpty) << "re-armed while the player is away";
    EXPECT_FALSE(mob.ActiveSelf()) << "and hidden, calm again";
    // ActiveSelf is right here because the mob itself is hidden; ActiveInHierarchy would also
    // depend on the parents, and is checked once the player is near.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(m.Gangster(i).ActiveSelf()) << i << " back at its post";

    at(near);
    EXPECT_TRUE(mob.ActiveSelf());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(m.Gangster(i).ActiveInHierarchy()) << i;
        EXPECT_TRUE(m.Gunman(i).PatrolMode) << i;
    }
    EXPECT_FALSE(m.area->Once);
}

TEST(GangsterMob, ARousedMobChasesAndShootsThePlayer) {
    Mob m(2);
    m.w.PutPlayer({0, 0, 10});
    const int health = m.w.hub->Health;
    m.Hurt(0, 10);
    m.w.StepSeconds(8);
    // Gangster 0 was hurt but gangster 1 is measured, so this also shows that the partner joins
    // the chase, from some 30 units away.
    EXPECT_LT(Vec3::Magnitude(m.Gangster(1).transform.Position() - Vector3(0, 0, 10)), mobs::kSenseRadius + 0.5f)
        << "came within range";
    EXPECT_TRUE(m.Gunman(0).Once || m.Gunman(1).Once);
    EXPECT_LT(m.w.hub->Health, health) << "shots struck through PlayerDamage";
    EXPECT_FALSE(m.w.test.log.Contains("NOT ON NAVMESH"));
}

