// The city's dragon, as the city places it: it waits until the player comes
// within its range, then its fireballs fly at the player and burn 20 a touch.
#include <gtest/gtest.h>

#include "combat/projectiles/ProjectileMoveScript.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/enemies/CityDragon.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {
// The count comes from the whole current world, so the test needs no handle on what the dragon
// spawns.
size_t Fireballs() { return World::Current()->FindObjectsOfType<ProjectileMoveScript>().size(); }
}  // namespace

// One robot is moved through three distances in turn, 70 m, 25 m and 90 m, and the order matters:
// the last check depends on the dragon having been roused at 25 m.
TEST(Dragon, WaitsUntilThePlayerComesNearThenBurnsItWithFireballs) {
    TestWorld test;
    GameManager* hub = nullptr;
    GameObject* dragon = nullptr;
    GameObject* robot = nullptr;
    test.Build([&] {
        MakeGround(test, {.navMesh = true});
        hub = &test.Create("GameManager").AddComponent<GameManager>();
        robot = &test.Create("Robot");
        robot->tag = "Player";
        robot->layer = Layers::Player;
        robot->transform.SetPosition({0, 0, 70});
        // Kinematic, so the robot stays exactly where the test puts it.
        robot->AddComponent<Rigidbody>().isKinematic = true;
        auto& body = robot->AddComponent<BoxCollider>();
        body.size = {0.8f, 2, 0.8f};
        body.center = {0, 1, 0};
        hub->ActivePlayer = robot;
        dragon = &MakeDragon("Dragon");
        dragon->transform.SetPosition({0, 7, 0});
    });
    test.Step();
    // Set after the first step because the hub takes its starting values on its first frame, which
    // would overwrite an earlier 100.
    hub->Health = 100;

    test.StepSeconds(3);
    EXPECT_EQ(Fireballs(), 0u) << "70 m off, it waits";
    EXPECT_EQ(Vec3::Distance(dragon->transform.Position(), Vector3(0, 7, 0)), 0) << "in its lair";

    // The dragon hangs 7 m up, so the straight distance is about 26 m.
    robot->transform.SetPosition({0, 0, 25});
    ASSERT_TRUE(test.StepUntil([&] { return Fireballs() > 0; }, 120)) << "it breathes within its range";
    ASSERT_TRUE(test.StepUntil([&] { return hub->Health < 100; }, 180)) << "the fireball reaches the player";
    // More than one fireball may land before this check, so 80 and 60 both pass while 90 would
    // fail.
    EXPECT_EQ(hub->Health % ProjectileMoveScript::kPlayerDamage, 0) << "each touch burns 20";

    robot->transform.SetPosition({0, 0, 90});
    test.StepSeconds(2);
    auto* agent = dragon->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->Enabled()) << "the player got away: it hunts";
}
