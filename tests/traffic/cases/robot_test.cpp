// The one hostile car a visit that turns into the traffic robot: the robot
// out at the car at once, the car gone 0.9 s later without an explosion, the
// robot fighting 0.95 s after it starts; later hostile cars are only hurt.
#include <gtest/gtest.h>

#include "combat/StrikeReactions.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "population/EnemyAI.h"
#include "population/TrafficCarHealth.h"
#include "traffic/TrafficRobot.h"
#include "tests/traffic/cases/TrafficWorld.h"

namespace {
// Adds the robot to the finished traffic world, whose hub it needs. It waits there inactive until
// a struck car or a test switches it on.
struct RobotWorld : TrafficWorld {
    GameObject* robot = nullptr;
    RobotWorld() {
        test.Build([&] { robot = &MakeTrafficRobot(*hub); });
        Step();
    }
    // True only when the brain, the agent, the body and the range trigger are all on. False
    // therefore means that at least one is off, not that the robot is wholly asleep.
    bool Fighting() const {
        auto* range = robot->GetComponent<TrafficRobot>()->EnemyRange->GetComponent<SphereCollider>();
        return robot->GetComponent<EnemyAI>()->Enabled() && robot->GetComponent<NavMeshAgent>()->Enabled() &&
               robot->GetComponent<CapsuleCollider>()->Enabled() && range->Enabled();
    }
};
}  // namespace

TEST(TrafficRobot, AStruckHostileCarTurnsIntoTheRobotAndIsGone900msLater) {
    RobotWorld w;
    GameObject& car = w.Car({.paint = Color(0.2f, 0.8f, 0.3f, 1), .hostile = true}, -50);
    // The car drives on for ten steps first, so the robot has to appear where the car is now and
    // not where it was placed.
    w.Step(10);
    const Vector3 at = car.transform.Position();
    const int points = w.hub->WantedLevelPoints;
    const Vector3 push{0, 0.5f, 1};
    // As plain damage the 40 would leave 20 of 60; the full 60 checked below shows that the blow
    // went into the change instead.
    strike::HitTrafficCar(car, 40, &push, true);

    EXPECT_TRUE(w.hub->TrafficRobotActive);
    EXPECT_TRUE(w.robot->ActiveSelf());
    EXPECT_LT(Vec3::Distance(w.robot->transform.Position(), at), 0.01f) << "out where the car was";
    EXPECT_EQ(Health(car).Health, 60) << "the car is not hurt";
    EXPECT_FALSE(w.Fighting());

    // 0.85 s and then 0.95 s in all enclose the car's removal at 0.9 s. The robot's own moment
    // falls right at the end of that, so its check gets up to 20 more steps.
    w.StepSeconds(0.85f);
    EXPECT_TRUE(car.ActiveSelf());
    EXPECT_FALSE(w.Fighting()) << "still getting up";
    w.StepSeconds(0.1f);
    EXPECT_FALSE(car.ActiveSelf()) << "removed 0.9 s after the blow";
    EXPECT_TRUE(Health(car).IsDead);
    EXPECT_EQ(w.spawner->TrafficLoss, 1);
    EXPECT_EQ(w.hub->WantedLevelPoints, points) << "no explosion, no wanted points";
    EXPECT_FALSE(Health(car).DeathExplosion->ActiveSelf());

    ASSERT_TRUE(w.test.StepUntil([&] { return w.Fighting(); }, 20));
}

TEST(TrafficRobot, WakesToFightNinetyFiveHundredthsAfterItStarts) {
    RobotWorld w;
    // Switched on without any car, which shows that the delay counts from the robot's own start.
    // The checks at 0.9 s and 1.0 s lie on either side of it.
    w.robot->SetActive(true);
    w.StepSeconds(0.9f);
    EXPECT_FALSE(w.Fighting());
    w.StepSeconds(0.1f);
    EXPECT_TRUE(w.Fighting());
}

TEST(TrafficRobot, OnceTheRobotIsOutLaterHostileCarsAreHurt) {
    RobotWorld w;
    GameObject& first = w.Car({.hostile = true}, -50);
    // 70 m ahead of the first car, so neither is in the other's way.
    GameObject& second = w.Car({.hostile = true}, 20);
    const Vector3 push{0, 0.5f, 1};
    strike::HitTrafficCar(first, 40, &push, true);
    w.Step();
    strike::HitTrafficCar(second, 40, &push, true);
    // 60 - 40 = 20: the blow counts as damage although this car is hostile too.
    EXPECT_EQ(Health(second).Health, 20);
    EXPECT_TRUE(Health(second).ForceCollision) << "kicked: it spins";
    // One second is past the 0.9 s at which a changed car would be gone.
    w.StepSeconds(1);
    EXPECT_TRUE(second.ActiveSelf());
}

TEST(TrafficRobot, ACarThatIsNotHostileIsHurtEvenWithNoRobotOut) {
    RobotWorld w;
    GameObject& car = w.Car({.hostile = false}, -50);
    const Vector3 push{0, 0.5f, 1};
    strike::HitTrafficCar(car, 40, &push, true);
    // A robot is ready in this world, so it is the car's own flag that prevents the change.
    EXPECT_FALSE(w.hub->TrafficRobotActive);
    EXPECT_EQ(Health(car).Health, 20);
}
