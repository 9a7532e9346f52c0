/*
 * Drives a single gunman against the player: sensing, chasing over the navigation mesh, shooting,
 * and clearing up after a shot. MakeGunman assembles the body by hand in a PopulationWorld, with a
 * trigger sphere for sensing, a muzzle to shoot from and a tracer line. Entering the sphere sets
 * Once and stops the agent, and leaving it restarts the chase. The tests fire by calling
 * ActivateGunMuzzle themselves and then step, since the shot is resolved in a later frame. Health,
 * tracer and spark count then tell a hit from a miss.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "population/EnemyAI.h"
#include "tests/population/cases/PopulationWorld.h"

namespace {
constexpr int kShotDamage = 7;

// Plain pointers into the world that built the gunman; they must not be used after that world is
// gone.
struct Gunman {
    GameObject* body = nullptr;
    EnemyAI* ai = nullptr;
    NavMeshAgent* agent = nullptr;
    LineRenderer* tracer = nullptr;
};

// A gunman standing at `at`, facing +z, sensing the player within `range`.
Gunman MakeGunman(PopulationWorld& w, Vector3 at, float range, bool patrol) {
    Gunman g;
    w.test.Build([&] {
        GameObject& o = w.test.Create("Gunman");
        o.tag = "Enemy";
        o.layer = Layers::Enemy;
        o.transform.SetPosition(at);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.center = {0, 1, 0};
        capsule.radius = 0.4f;
        auto& body = o.AddComponent<Rigidbody>();
        // Kinematic, so the physics does not push the body about while the agent moves it.
        body.isKinematic = true;
        g.agent = &o.AddComponent<NavMeshAgent>();
        g.agent->speed = 4;

        GameObject& sense = w.test.Create("Range", &o.transform);
        sense.layer = Layers::IgnoreRaycast;
        auto& sphere = sense.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        // The sphere's radius is the sensing range. It is a trigger, so the player can walk into
        // it without being blocked.
        sphere.radius = range;

        GameObject& muzzle = w.test.Create("Muzzle", &o.transform);
        muzzle.transform.SetLocalPosition({0, 1.2f, 0.6f});
        GameObject& line = w.test.Create("Tracer", &muzzle.transform);
        g.tracer = &line.AddComponent<LineRenderer>();
        // The tracer starts hidden, so that an active one later can only mean a hit.
        line.SetActive(false);

        g.ai = &o.AddComponent<EnemyAI>();
        g.ai->GunBulletSpawner = &muzzle;
        g.ai->TargetLine = g.tracer;
        g.ai->ShootDamage = kShotDamage;
        // Everything can stop a shot except the layer that the gunman's own sensing sphere is on,
        // which surrounds the muzzle.
        g.ai->layerMask = ~LayerMask::Of(Layers::IgnoreRaycast);
        g.ai->PatrolMode = patrol;
        // The impact is made by a factory that gives it a fixed name, which is how CountNamed
        // finds it.
        g.ai->GunHit = {"GunHitSpark", [] () -> GameObject& { return GameObject::Create("GunHitSpark"); }};
        g.ai->GunHitLifeTime = 0.5f;
        g.body = &o;
    });
    w.Step();
    return g;
}

// Destroyed objects are passed over even if the world still lists them, so the count is of live
// ones only.
int CountNamed(PopulationWorld& w, const std::string& name) {
    int n = 0;
    for (const auto& o : w.test.world.Objects())
        if (o->IsAlive() && o->name == name) ++n;
    return n;
}

float Distance(Vector3 a, Vector3 b) { return Vec3::Magnitude(a - b); }
}  // namespace

// The gunman starts 40 units away at speed 4. Three seconds cover at most 12 units, which leaves
// about 28, so the limit of 35 allows for a slow start. In patrol mode the distance must still be
// 40.
TEST(Gunman, ChasesOverTheMeshUnlessPassiveAndStopsInRange) {
    struct Case {
        const char* label;
        bool patrol;
        bool chases;
    };
    for (const Case& c : {Case{"awake", false, true}, Case{"patrol mode", true, false}}) {
        PopulationWorld w;
        w.PutPlayer({0, 0, 0});
        Gunman g = MakeGunman(w, {0, 0, -40}, 8, c.patrol);
        w.StepSeconds(3);
        float afterThree = Distance(g.body->transform.Position(), {0, 0, 0});
        if (c.chases) {
            EXPECT_LT(afterThree, 35) << c.label;
            // About 20 units remain to the sensing range, some five seconds of walking; 15 seconds
            // are allowed.
            ASSERT_TRUE(w.test.StepUntil([&] { return g.ai->Once; }, 60 * 15)) << c.label << ": never came in range";
            EXPECT_FALSE(g.agent->Enabled()) << c.label << ": stands while in range";
            EXPECT_LE(Distance(g.body->transform.Position(), {0, 0, 0}), 8.5f) << c.label;
        } else {
            EXPECT_NEAR(afterThree, 40, 0.01f) << c.label;
            EXPECT_FALSE(g.ai->Once) << c.label;
        }
        EXPECT_FALSE(w.test.log.Contains("NOT ON NAVMESH")) << c.label;
    }
}

TEST(Gunman, OffTheMeshItSaysSoOnceAndStands) {
    PopulationWorld w;
    w.PutPlayer({0, 0, 0});
    // At x 150 the gunman is outside the mesh. Two seconds are many frames, so a count of exactly
    // one shows the message is not repeated each frame.
    Gunman g = MakeGunman(w, {150, 0, 0}, 8, false);
    w.StepSeconds(2);
    EXPECT_EQ(w.test.log.Count("NOT ON NAVMESH"), 1);
    EXPECT_NEAR(g.body->transform.Position().x, 150, 0.01f);
}

// The player first stands 5 units away, inside the range of 8, then jumps to 30. The flags have to
// swap over: Once drops, OnceTriggerExit rises and the agent comes on again. Without the first
// half, a gunman that never sensed the player would pass too.
TEST(Gunman, LeavingRangeRestartsTheChase) {
    PopulationWorld w;
    w.PutPlayer({0, 0, 5});
    Gunman g = MakeGunman(w, {0, 0, 0}, 8, false);
    w.StepSeconds(0.2f);
    ASSERT_TRUE(g.ai->Once);
    EXPECT_FALSE(g.agent->Enabled());

    w.PutPlayer({0, 0, 30});
    w.StepSeconds(0.2f);
    EXPECT_FALSE(g.ai->Once);
    EXPECT_TRUE(g.ai->OnceTriggerExit);
    EXPECT_TRUE(g.agent->Enabled());
    w.StepSeconds(2);
    EXPECT_GT(g.body->transform.Position().z, 3) << "after the player again";
}

// In each case the sensing range is wider than the player's distance, so the gunman knows of the
// player and only the shot itself decides. The muzzle is 0.6 in front of the body and the player's
// surface 0.4 in front of its centre: at 88 the shot travels 87 units and hits, at 95 it would
// need 94 and falls short.
TEST(Gunman, AShotHitsOnlyThePlayerWithinNinetyUnitsOnTheMask) {
    struct Case {
        const char* label;
        float playerZ;
        float range;     // of the sensing trigger
        bool wall;       // a wall halfway
        bool trigger;    // the wall is only a trigger volume
        bool maskPlayer; // the shot's mask holds the player's layer
        bool hits;
    };
    const Case cases[] = {
        {"clear line", 6, 10, false, false, true, true},
        {"wall between", 6, 10, true, false, true, false},
        {"a trigger volume between", 6, 10, true, true, true, true},
        {"beyond 90 units", 95, 100, false, false, true, false},
        {"just inside 90 units", 88, 100, false, false, true, true},
        {"player masked out", 6, 10, false, false, false, false},
    };
    for (const Case& c : cases) {
        PopulationWorld w;
        w.PutPlayer({0, 0, c.playerZ});
        // The same wall serves both wall cases; as a trigger volume it must not stop the shot.
        if (c.wall) w.Wall({0, 1.5f, c.playerZ / 2}, {4, 3, 0.5f}).GetComponent<BoxCollider>()->isTrigger = c.trigger;
        Gunman g = MakeGunman(w, {0, 0, 0}, c.range, false);
        g.agent->SetEnabled(false);  // stands where it is
        if (!c.maskPlayer) g.ai->layerMask &= ~LayerMask::Of(Layers::Player);
        w.StepSeconds(0.2f);
        ASSERT_TRUE(g.ai->Once) << c.label << ": the player is in range";
        // Read after sensing and just before the shot, so the difference is this shot's damage
        // alone.
        const int before = w.hub->Health;

        g.ai->ActivateGunMuzzle();
        w.Step(2);
        EXPECT_FALSE(g.ai->Shoot) << c.label << ": the shot is spent either way";
        EXPECT_EQ(w.hub->Health, c.hits ? before - kShotDamage : before) << c.label;
        EXPECT_EQ(g.tracer->gameObject->ActiveSelf(), c.hits) << c.label;
        EXPECT_EQ(CountNamed(w, "GunHitSpark"), c.hits ? 1 : 0) << c.label;
        if (c.hits) {
            // The second point of the line is where the shot struck. For a player at z 6 that is
            // 5.6, the near side of the body, not its centre.
            EXPECT_NEAR(g.tracer->GetPosition(1).z, c.playerZ - 0.4f, 0.05f) << c.label << ": the line ends on the player";
            g.ai->DeactivateGunMuzzle();
            EXPECT_FALSE(g.tracer->gameObject->ActiveSelf()) << c.label;
        }
    }
}

// Ten shots at 7 each take 70 of the player's 100 health. Shots come 0.1 seconds apart and an
// impact lasts 0.5, so about five can be alive together; 0.6 seconds after the last shot none may
// be left.
TEST(Gunman, EveryImpactIsGoneOnceItHasPlayed) {
    PopulationWorld w;
    w.PutPlayer({0, 0, 6});
    Gunman g = MakeGunman(w, {0, 0, 0}, 10, false);
    w.StepSeconds(0.2f);
    for (int shot = 0; shot < 10; ++shot) {
        g.ai->ActivateGunMuzzle();
        w.StepSeconds(0.1f);
    }
    EXPECT_EQ(w.hub->Health, 100 - 10 * kShotDamage);
    EXPECT_LE(CountNamed(w, "GunHitSpark"), 5) << "only the last half second's impacts remain";
    w.StepSeconds(0.6f);
    EXPECT_EQ(CountNamed(w, "GunHitSpark"), 0);
}

TEST(Gunman, DisablingClearsItsRangeFlags) {
    PopulationWorld w;
    w.PutPlayer({0, 0, 5});
    Gunman g = MakeGunman(w, {0, 0, 0}, 8, false);
    w.StepSeconds(0.2f);
    // The flags are required to be set first, otherwise finding them clear afterwards would prove
    // nothing.
    ASSERT_TRUE(g.ai->Once && g.ai->OnceStayCalled);
    g.ai->SetEnabled(false);
    EXPECT_FALSE(g.ai->Once || g.ai->OnceTriggerExit || g.ai->OnceStayCalled);
}
