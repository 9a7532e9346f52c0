/*
 * Follows police units through their whole round: sent from the pool, arriving, letting officers
 * or a robot out, being wrecked or withdrawn, and going back. Chase sets up the common start, one
 * car sent after the player, and most tests step it until Arrived before they look at anything
 * else. Timed effects are checked just before and just after they fall due. The later tests do
 * without Chase and drive the hub or a helicopter directly, to look at slots and wrecks alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "police/PoliceCarAI.h"
#include "police/PoliceCarHealth.h"
#include "population/EnemyAI.h"
#include "tests/police/cases/PoliceWorld.h"

namespace {
// A world with a ground, one car of the crew in pool 1, and one star bought:
// the car is on its way from 30 m out.
struct Chase {
    PoliceWorld w{true};
    GameObject* car = nullptr;

    explicit Chase(PatrolCrew crew) {
        // The car is made only after these frames, so its agent finds a mesh to stand on.
        w.Step(2);  // the mesh is built
        car = &w.Car("Patrol", 1, crew);
        // With room for one car, the repeated dispatch sends no second one, and the officers
        // counted later all belong to this car.
        w.hub->MaximumNumberOfPoliceCars = 1;
        w.hub->IncreaseWantedLevel(100);
    }
    // The flag goes up when the car reaches the player and is down again once the car is back in
    // its pool, so it speaks for the current trip only.
    bool Arrived() { return AI(*car).Once; }
    // Counts by name across the world, robots included, and skips those destroyed or hidden.
    int Officers() {
        int n = 0;
        for (const auto& o : w.test.world.Objects())
            if (o->IsAlive() && o->ActiveSelf() && (o->name == "PoliceOfficer" || o->name == "PoliceRobot")) ++n;
        return n;
    }
};

TEST(PoliceUnits, APatrolCarDrivesToThePlayerOpensItsDoorsAndLetsItsOfficersOut) {
    struct Case {
        PatrolCrew crew;
        int officers;
    };
    for (auto [crew, officers] : {Case{PatrolCrew::One, 1}, Case{PatrolCrew::Two, 2}}) {
        Chase c(crew);
        GameObject& car = *c.car;
        ASSERT_TRUE(car.ActiveSelf());
        c.w.StepSeconds(0.5f);
        // The car set out from x = 30 and the player stands at the origin, so a falling x means it
        // is coming closer.
        EXPECT_LT(car.transform.Position().x, 29) << "it drives toward the player";
        // Low enough for the refill to 40 to show, yet longer than the 600 frames (10 s) allowed
        // below, so the chase cannot run out before the car arrives.
        c.w.hub->CoolDownTime = 12;  // contact will refill it
        ASSERT_TRUE(c.w.StepUntil([&] { return c.Arrived(); }, 600)) << "it reaches the player";
        EXPECT_LT(Vec3::Distance(car.transform.Position(), c.w.player->transform.Position()), 8);
        // The agent is switched off on arrival, so the car stays where it stopped.
        EXPECT_FALSE(car.GetComponent<NavMeshAgent>()->Enabled());
        EXPECT_TRUE(AI(car).PoliceOut);
        EXPECT_EQ(c.Officers(), officers);
        EXPECT_NEAR(c.w.hub->CoolDownTime, 40, 0.1f) << "contact refills the timer to its slice";
        const Vector3 spot = AI(car).PoliceManSpot->transform.Position();
        EXPECT_LT(Vec3::Distance(AI(car).PoliceManObject->transform.Position(), spot), 0.01f);
        EXPECT_TRUE(AI(car).PoliceManObject->GetComponent<Animator>()->Enabled());
        const EnemyAI* gunman = AI(car).PoliceManObject->GetComponent<EnemyAI>();
        ASSERT_TRUE(gunman);
        EXPECT_TRUE(gunman->Enabled() && gunman->PoliceEnemy && !gunman->PatrolMode) << "out for the player at once";
        // The second officer's reference is set for a crew of two and empty for a crew of one.
        EXPECT_EQ(static_cast<bool>(AI(car).PoliceManObjectB), officers == 2);
        c.w.Step();
        EXPECT_EQ(car.GetComponent<Animator>()->CurrentStateName(), "DoorOpen");

        // The officers' own behaviour takes over two seconds after they are out.
        Animator& first = *AI(car).PoliceManObject->GetComponent<Animator>();
        // With the single frame stepped above this makes about 1.92 s, short of the two seconds;
        // the 0.15 s below carries it to about 2.07 s.
        c.w.StepSeconds(1.9f);
        EXPECT_TRUE(first.applyRootMotion);
        c.w.StepSeconds(0.15f);
        EXPECT_FALSE(first.applyRootMotion);
        EXPECT_TRUE(car.ActiveSelf()) << "a patrol car stays";
    }
}

// The robot takes the place of the officers, and the car leaves at once instead of staying. The
// two must part cleanly: the car's return frees its slot and leaves the robot alive, and only the
// end of the chase removes the robot.
TEST(PoliceUnits, ATransformerCarTurnsIntoARobotAndGoesBackHalfASecondLater) {
    Chase c(PatrolCrew::Transformer);
    GameObject& car = *c.car;
    ASSERT_TRUE(c.w.StepUntil([&] { return c.Arrived(); }, 600));
    GameObject* robot = AI(car).PoliceManObject.get();
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->name, "PoliceRobot");
    EXPECT_TRUE(robot->GetComponent<NavMeshAgent>()->Enabled()) << "its own behaviour is on at once";
    EXPECT_TRUE(robot->GetComponent<EnemyAI>()->Enabled());
    EXPECT_FALSE(AI(car).PoliceManObjectB);
    c.w.Step();
    EXPECT_EQ(car.GetComponent<Animator>()->CurrentStateName(), "TransformToRobot");
    // While it changes, the car still holds its slot.
    EXPECT_EQ(c.w.hub->ActivePoliceCars, 1);

    // One frame and 0.4 s make about 0.42 s, when the car must still show; 0.1 s more passes the
    // half second.
    c.w.StepSeconds(0.4f);
    EXPECT_TRUE(car.ActiveSelf());
    c.w.StepSeconds(0.1f);
    EXPECT_FALSE(car.ActiveSelf()) << "back in its pool half a second after arriving";
    EXPECT_TRUE(c.w.InPool(1, car));
    EXPECT_FLOAT_EQ(car.transform.LocalScale().x, 1.15f);
    EXPECT_EQ(c.w.hub->ActivePoliceCars, 0) << "its slot freed (the level reads 2 by now, and pool 2 is empty)";
    EXPECT_TRUE(robot->IsAlive()) << "the robot fights on without its car";

    // The player gets away (the robot in range would keep refilling the timer) and the chase ends:
    // no robot is left hunting.
    c.w.player->GetComponent<Rigidbody>()->isKinematic = true;
    // Still above the 400-wide ground, but far from the robot. The body was made kinematic first,
    // so physics does not move the player from here.
    c.w.player->transform.SetPosition({0, 0, 150});
    c.w.Step(2);
    // Less than one frame of 1/60 s, so the next step runs the timer out.
    c.w.hub->CoolDownTime = 0.01f;
    c.w.Step(2);
    EXPECT_FALSE(c.w.hub->IsWanted);
    EXPECT_EQ(c.Officers(), 0);
    EXPECT_EQ(c.w.hub->ActivePoliceCars, 0);
}

// Takes one car from full health to wreck and back into its pool. Everything the wreck changed has
// to be undone on the return, because the same object is sent out again later.
TEST(PoliceUnits, DamageShowsSmokeThenWrecksAndTheWreckGoesBackAfterThreeSeconds) {
    Chase c(PatrolCrew::Two);
    GameObject& car = *c.car;
    PoliceCarHealth& health = HealthOf(car);
    ASSERT_TRUE(c.w.StepUntil([&] { return c.Arrived(); }, 600));
    ASSERT_EQ(health.Health, 90);
    ASSERT_EQ(health.LowHealth, 30);
    struct Hit {
        int damage;
        bool light, heavy, wrecked;
    };
    // Health goes 90, 80, 31, 30, 0. Light smoke holds down to 31, one above LowHealth; at exactly
    // 30 heavy smoke replaces it; at 0 both are off and the car is a wreck.
    for (auto [damage, light, heavy, wrecked] :
         {Hit{10, true, false, false}, Hit{49, true, false, false}, Hit{1, false, true, false}, Hit{30, false, false, true}}) {
        health.DealDamage(damage);
        EXPECT_EQ(health.LightSmoke->ActiveSelf(), light) << "at " << health.Health;
        EXPECT_EQ(health.HeavySmoke->ActiveSelf(), heavy) << "at " << health.Health;
        EXPECT_EQ(health.IsDead, wrecked) << "at " << health.Health;
    }
    EXPECT_TRUE(health.DeathExplosion->ActiveSelf());
    EXPECT_FALSE(health.Wheels->ActiveSelf());
    EXPECT_FALSE(health.Doors->ActiveSelf());
    EXPECT_EQ(health.BodyMesh->sharedMaterial(), health.DeathMaterial);
    EXPECT_FALSE(AI(car).Enabled());
    EXPECT_FALSE(car.GetComponent<Rigidbody>()->isKinematic) << "the blast throws it";
    // The 100 points that started the chase are still there, and the wreck's 150 come on top.
    EXPECT_EQ(c.w.hub->WantedLevelPoints, 100 + 150) << "a wreck adds its LifeValue";
    health.DealDamage(20);
    EXPECT_EQ(health.Health, -20) << "damage after a wreck only lowers the number";

    // 2.9 s is just short of the three seconds a wreck lies there, and the next 0.15 s carries it
    // past them.
    c.w.StepSeconds(2.9f);
    EXPECT_TRUE(car.ActiveSelf());
    EXPECT_EQ(c.Officers(), 2) << "the officers fight on while the wreck burns";
    c.w.StepSeconds(0.15f);
    EXPECT_FALSE(car.ActiveSelf());
    EXPECT_TRUE(c.w.InPool(1, car));
    EXPECT_EQ(health.Health, 90);
    EXPECT_FALSE(health.IsDead);
    EXPECT_EQ(health.BodyMesh->sharedMaterial(), health.OriginalBodyMaterial);
    EXPECT_TRUE(health.Wheels->ActiveSelf());
    EXPECT_FALSE(health.DeathExplosion->ActiveSelf());
    // Both flags have to be down again, or on its next trip the car would count as already arrived
    // with its officers out.
    EXPECT_FALSE(AI(car).PoliceOut);
    EXPECT_FALSE(AI(car).Once);
    EXPECT_EQ(c.Officers(), 0) << "the officers go with their car";
    // Freezing x and z keeps the car from tipping over while it can still turn about the upright
    // axis.
    EXPECT_EQ(car.GetComponent<Rigidbody>()->constraints,
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
}

TEST(PoliceUnits, ACarWithItsOfficersOutGivesUpBeyond100Units) {
    // One unit either side of the limit: at 99 the car and its officer stay, at 101 both are gone
    // and the car is back in pool 1.
    for (float away : {99.0f, 101.0f}) {
        Chase c(PatrolCrew::One);
        GameObject& car = *c.car;
        ASSERT_TRUE(c.w.StepUntil([&] { return c.Arrived(); }, 600));
        const Vector3 at = car.transform.Position();
        c.w.player->GetComponent<Rigidbody>()->isKinematic = true;
        // Moved along z only, from the car's own x, so the distance between them is the number
        // under test.
        c.w.player->transform.SetPosition({at.x, 0, at.z + away});
        c.w.Step(2);
        EXPECT_EQ(car.ActiveSelf(), away < 100) << away;
        EXPECT_EQ(c.w.InPool(1, car), away > 100) << away;
        EXPECT_EQ(c.Officers(), away < 100 ? 1 : 0) << away;
    }
}

TEST(PoliceUnits, AnAgentOffTheMeshSaysSoAndTriesAgain) {
    Chase c(PatrolCrew::One);
    // The agent is off while the car is moved and comes on again at the new place, so it starts
    // out with no mesh under it.
    c.car->GetComponent<NavMeshAgent>()->SetEnabled(false);
    c.car->transform.SetPosition({500, 0, 500});
    c.car->GetComponent<NavMeshAgent>()->SetEnabled(true);
    // Cleared after the move, so only lines from the frames below are counted.
    c.w.test.log.Clear();
    // Three frames off the mesh must give one line, not three.
    c.w.Step(3);
    EXPECT_EQ(c.w.test.log.Count("NOT ON NAVMESH"), 1) << "once while it stays off";
    EXPECT_TRUE(c.car->GetComponent<NavMeshAgent>()->Enabled()) << "it goes on trying";
    // Back on the mesh, which readies the message again; the second warp off it then brings the
    // count to 2.
    c.car->GetComponent<NavMeshAgent>()->Warp({30, 0, 0});
    c.w.Step(2);
    c.car->GetComponent<NavMeshAgent>()->Warp({500, 0, 500});
    c.w.Step(2);
    EXPECT_EQ(c.w.test.log.Count("NOT ON NAVMESH"), 2) << "and says so again after it was back on the mesh";
}

// Every way back to the pool frees the unit's one slot, never a second one and never below 0.
TEST(PoliceUnits, EveryReturnFreesExactlyOneSlot) {
    struct Case {
        const char* path;
        int level;
    };
    // Withdrawn units go back at once and wrecked ones after their three seconds. The "twice" case
    // returns a unit that has already been returned, and the helicopter takes the wreck's way.
    for (auto [path, level] : {Case{"withdrawn", 1}, Case{"wrecked", 2}, Case{"withdrawn", 3}, Case{"wrecked", 4},
                               Case{"twice", 3}, Case{"helicopter", 5}}) {
        PoliceWorld w;
        w.Step();
        GameObject* unit = nullptr;
        if (std::string(path) == "helicopter") {
            w.test.Build([&] { unit = &PoliceHelicopter("Heli", level); });
            w.Pool(level).push_back(unit);
        } else {
            unit = &w.StandInUnit("Unit", level);
        }
        w.hub->MaximumNumberOfPoliceCars = 1;
        // The level is set by hand, without points, so it alone decides which pool the dispatch
        // draws from.
        w.hub->WantedLevelScale = level;
        w.hub->SpawnPoliceCars();
        ASSERT_TRUE(unit->ActiveSelf()) << path << " " << level;
        ASSERT_EQ(w.hub->ActivePoliceCars, 1);
        // A return also asks for the next dispatch. Were the level left as it was, the unit would
        // be sent out again at once and the count would read 1.
        w.hub->WantedLevelScale = 0;  // nothing sent again: the count alone
        PoliceCarHealth& health = HealthOf(*unit);
        if (std::string(path) == "withdrawn") {
            health.DeadWithoutFight();
        } else if (std::string(path) == "twice") {
            health.DeadWithoutFight();
            // Shown by hand, not by a dispatch, so it holds no slot, and the second return has
            // none to free.
            unit->SetActive(true);
            health.ResetCar();
        } else {
            // Damage equal to the health left brings it to exactly 0, which is enough for a wreck;
            // 3.05 s then covers the wait before it goes back.
            health.DealDamage(health.Health);
            w.StepSeconds(3.05f);
        }
        EXPECT_FALSE(unit->ActiveSelf()) << path << " " << level;
        EXPECT_EQ(w.hub->ActivePoliceCars, 0) << path << " " << level;
        // Exactly one entry, so a return that added the unit a second time would fail here.
        EXPECT_EQ(std::count(w.Pool(level).begin(), w.Pool(level).end(), Ref<GameObject>(unit)), 1)
            << path << " " << level;
    }
}

// The helicopter is shown by hand instead of being dispatched, so this follows the wreck alone and
// no slot is counted.
TEST(PoliceUnits, AWreckedHelicopterFallsSpinsForASecondAndDropsNothing) {
    PoliceWorld w;
    w.Step();
    GameObject* heli = nullptr;
    w.test.Build([&] { heli = &PoliceHelicopter("Heli", 5); });
    w.Pool(5).push_back(heli);
    heli->transform.SetPosition({0, 25, 10});
    heli->SetActive(true);
    w.Step();
    PoliceCarHealth& health = HealthOf(*heli);
    Rigidbody& body = *heli->GetComponent<Rigidbody>();
    EXPECT_FALSE(body.useGravity);
    health.DealDamage(1000);
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(body.constraints, RigidbodyConstraints::None);
    EXPECT_TRUE(health.ForceCollision);
    // Unlike a car's wreck, this one keeps its Wheels showing if it has them.
    EXPECT_TRUE(health.Wheels == nullptr || health.Wheels->ActiveSelf());
    // Out of the pool at this point, so finding it there at the end proves a real return.
    EXPECT_FALSE(w.InPool(5, *heli));
    w.StepSeconds(0.5f);
    EXPECT_GT(glm::length(body.angularVelocity), 0.1f) << "it spins";
    EXPECT_TRUE(health.ForceCollision);
    // 0.5 s and 0.55 s make 1.05 s, just past the one second that ForceCollision lasts.
    w.StepSeconds(0.55f);
    EXPECT_FALSE(health.ForceCollision) << "for one second";
    w.StepSeconds(1.4f);
    EXPECT_LT(heli->transform.Position().y, 25) << "thrown, then it falls";
    EXPECT_FALSE(w.test.log.ContainsFragment("pickup")) << "a helicopter drops nothing";
    // This brings the time since the wreck from 2.45 s to 3.05 s, past the three seconds after
    // which it goes back.
    w.StepSeconds(0.6f);
    EXPECT_FALSE(heli->ActiveSelf());
    // Gravity is off again, as it was before the wreck, so the helicopter can fly when it is next
    // sent.
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(w.InPool(5, *heli));
}
}  // namespace
