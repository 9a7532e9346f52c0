/*
 * Flies a single trigger projectile down a short range and checks what stops it, whom it hurts and
 * which effects its launch sets off. RangeWorld builds the hub, the wall and the shot in one go,
 * and a test can adjust the shot through a callback before the first frame runs. The tests then
 * step time and read the shot's flag and position, the hub's health or the effects it made.
 * Distances and times are chosen together: at 10 m/s a tenth of a second is one metre.
 */
#include <gtest/gtest.h>

#include "combat/projectiles/ProjectileMoveScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {
// A projectile flying along +z at 10 m/s toward a wall 5 m ahead, and the hub.
struct RangeWorld {
    TestWorld test;
    GameManager* hub = nullptr;
    ProjectileMoveScript* shot = nullptr;
    GameObject* wall = nullptr;

    // The callback runs after the default speed is set and inside the same build, so it can
    // override that speed or fill in launch fields before the script's first frame.
    explicit RangeWorld(const std::function<void(ProjectileMoveScript&)>& setUp = {}) {
        test.Build([&] {
            hub = &test.Create("GameManager").AddComponent<GameManager>();
            wall = &test.Create("Wall");
            wall->transform.SetPosition({0, 1, 5});
            // Half a metre deep and centred on z = 5, so its near face is at 4.75. With its 0.2 m
            // radius the shot touches at about 4.55.
            wall->AddComponent<BoxCollider>().size = {4, 4, 0.5f};
            GameObject& o = test.Create("Bolt");
            o.transform.SetPosition({0, 1, 0});
            auto& body = o.AddComponent<Rigidbody>();
            body.isKinematic = true;
            auto& volume = o.AddComponent<SphereCollider>();
            // As a trigger on a kinematic body the shot is not pushed back by what it meets, so
            // any halt comes from its script.
            volume.isTrigger = true;
            volume.radius = 0.2f;
            shot = &o.AddComponent<ProjectileMoveScript>();
            shot->speed = 10;
            if (setUp) setUp(*shot);
        });
        test.Step();  // the hub takes its starting values on its first frame
        hub->Health = full;
    }
    int full = 100;  // the player's health before the shot
    // The box is 2 m high and centred on the given point. With the player at y = 0 it reaches up
    // to y = 1, just enough to overlap the shot flying at that height.
    GameObject& Player(Vector3 at) {
        GameObject* made = nullptr;
        test.Build([&] {
            made = &test.Create("Robot");
            made->tag = "Player";
            made->transform.SetPosition(at);
            made->AddComponent<Rigidbody>().isKinematic = true;
            made->AddComponent<BoxCollider>().size = {0.8f, 2, 0.8f};
        });
        return *made;
    }
};
}  // namespace

TEST(Projectile, StopsAtTheFirstThingItTouches) {
    RangeWorld w;
    // Unhindered, the shot would be about 10 m out by now, well beyond the wall.
    w.test.StepSeconds(1);
    EXPECT_TRUE(w.shot->collided);
    EXPECT_EQ(w.shot->speed, 0);
    EXPECT_TRUE(w.shot->GetComponent<Rigidbody>()->isKinematic);
    const float stopped = w.shot->transform().Position().z;
    EXPECT_NEAR(stopped, 4.6f, 0.3f) << "at the wall's face";
    w.test.StepSeconds(0.5f);
    // Exact equality is meant here: a stopped shot must not creep at all.
    EXPECT_EQ(w.shot->transform().Position().z, stopped);
    EXPECT_EQ(w.hub->Health, w.full) << "a wall is not the player";
}

TEST(Projectile, FliesThroughBullets) {
    RangeWorld w;
    w.test.Build([&] {
        GameObject& bullet = w.test.Create("OtherBolt");
        bullet.tag = "Bullet";
        bullet.transform.SetPosition({0, 1, 2});
        bullet.AddComponent<SphereCollider>().radius = 0.3f;
    });
    // About 3.5 m of flight: past the bullet, but short of the wall, which would set the flag
    // itself.
    w.test.StepSeconds(0.35f);
    EXPECT_FALSE(w.shot->collided);
    // The two spheres overlap from z = 1.5 to 2.5, so beyond 2.5 the shot has gone clean through.
    EXPECT_GT(w.shot->transform().Position().z, 2.5f);
}

TEST(Projectile, HurtsThePlayerOnceAnEntryAlsoOnceStopped) {
    RangeWorld w;
    GameObject& robot = w.Player({0, 0, 3});
    // The player's near face is at 2.6, so contact comes after about 0.24 s and the rest of the
    // time is spent inside the player.
    w.test.StepSeconds(0.5f);
    EXPECT_TRUE(w.shot->collided);
    EXPECT_EQ(w.hub->Health, w.full - 20) << "one hit, however long it stays in the player";
    w.test.StepSeconds(0.5f);
    EXPECT_EQ(w.hub->Health, w.full - 20);
    robot.transform.SetPosition({10, 0, 0});  // walks off
    // Physics has to see the overlap end first; without these steps the return would not count as
    // a new entry.
    w.test.Step(3);
    robot.transform.SetPosition(w.shot->transform().Position() - Vector3(0, 1, 0));  // and into it again
    w.test.Step(3);
    EXPECT_EQ(w.hub->Health, w.full - 40) << "a stopped projectile still hurts a player walking into it";
}

// The launch goes through the trails in order and makes the muzzle last. When the second trail has
// no particle system the launch ends there, so the first trail plays but no muzzle is made.
TEST(Projectile, PooledLaunchPlaysTrailsUpToTheFirstEmptyEntry) {
    struct Case { bool secondEmpty; bool muzzle; };
    for (auto [secondEmpty, muzzle] : {Case{false, true}, Case{true, false}}) {
        int muzzles = 0;
        GameObject* first = nullptr;
        RangeWorld w([&](ProjectileMoveScript& shot) {
            shot.UpdateParticlesWhenEnabled = true;
            first = &GameObject::Create("Trail");
            // With automatic play off, a playing system proves that the launch started it.
            first->AddComponent<ParticleSystem>().main.playOnAwake = false;
            GameObject& second = GameObject::Create("Trail2");
            if (!secondEmpty) second.AddComponent<ParticleSystem>().main.playOnAwake = false;
            shot.trails = {first, &second};
            shot.muzzleTemplate = {"Muzzle", [&]() -> GameObject& {
                                       ++muzzles;
                                       return GameObject::Create("Muzzle");
                                   }};
        });
        w.test.Step();
        EXPECT_TRUE(first->GetComponent<ParticleSystem>()->isPlaying()) << "second empty " << secondEmpty;
        EXPECT_EQ(muzzles, muzzle ? 1 : 0) << "second empty " << secondEmpty;
    }
}

TEST(Projectile, MuzzleWithoutParticlesGoesAfterTheDefaultTime) {
    // The reference turns false once the object is destroyed, so it can be tested after the muzzle
    // has gone.
    Ref<GameObject> muzzle;
    RangeWorld w([&](ProjectileMoveScript& shot) {
        shot.muzzleTemplate = {"Muzzle", [&]() -> GameObject& {
                                   GameObject& o = GameObject::Create("Muzzle");
                                   muzzle = &o;
                                   return o;
                               }};
    });
    w.test.Step();
    ASSERT_TRUE(muzzle);
    // The two waits bracket the lifetime: 0.2 s before its end the muzzle is still there, 0.2 s
    // after it is gone.
    w.test.StepSeconds(ProjectileMoveScript::kDefaultMuzzleLife - 0.2f);
    EXPECT_TRUE(muzzle);
    w.test.StepSeconds(0.4f);
    EXPECT_FALSE(muzzle);
}
