// The waypoints' lanes, the route follower's choice of the next waypoint, and
// the walker's pace, pull-away and power.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "population/CharacterNavigationController.h"
#include "population/WayPointNavigator.h"
#include "tests/population/cases/CivilianWorld.h"

namespace {
struct Walker {
    CharacterNavigationController* controller = nullptr;
    WayPointNavigator* navigator = nullptr;
};

// With no start waypoint the navigator has nowhere to send the walker, so the test steers it
// through SetDestination. pullAwayFrames has to be set before the first step, when the controller
// keeps it as the value to go back to.
Walker MakeWalker(CivilianWorld& w, Vector3 at, WayPoint* start = nullptr, int pullAwayFrames = 30) {
    Walker made;
    w.test.Build([&] {
        GameObject& o = w.test.Create("Walker");
        o.transform.SetPosition(at);
        made.controller = &o.AddComponent<CharacterNavigationController>();
        made.controller->StopDistance = 0.5f;
        made.controller->StopToMaxSpeedAccelaerationDelay = pullAwayFrames;
        made.navigator = &o.AddComponent<WayPointNavigator>();
        made.navigator->CurrentWayPoint = start;
    });
    return made;
}
}  // namespace

// With a width of 4 the points may lie up to 2 either side of the centre, and the turn of 90
// degrees puts that spread along z. If 400 points are spread evenly, the chance that none falls in
// the outer 0.2 of one side is about one in a billion, so the test is steady though the points are
// random.
TEST(WayPoints, LanePointsSpreadAcrossTheWidthOnly) {
    CivilianWorld w;
    GameObject& o = w.test.Create("Lane");
    o.transform.SetPositionAndRotation({10, 0, 5}, Quat::Euler(0, 90, 0));  // its right is -z
    auto& lane = o.AddComponent<WayPoint>();
    lane.Width = 4;
    // Both start beyond the far side of the lane, so the first point replaces them.
    float lowest = 10, highest = -10;
    for (int i = 0; i < 400; ++i) {
        Vector3 p = lane.GetPosition();
        EXPECT_NEAR(p.x, 10, 1e-4f);
        EXPECT_NEAR(p.y, 0, 1e-4f);
        lowest = std::min(lowest, p.z - 5);
        highest = std::max(highest, p.z - 5);
    }
    EXPECT_GE(lowest, -2.0001f);
    EXPECT_LE(highest, 2.0001f);
    EXPECT_LT(lowest, -1.8f) << "the whole lane is used";
    EXPECT_GT(highest, 1.8f);
}

// Direction 0 goes forward and 1 backward; any other value keeps the current waypoint, as does the
// end of a route. A branch is taken and then followed in the same choice: from b the walker moves
// to s and straight on to s's next, so t is expected and not s. Without side routes the same steps
// begin at b and give c.
TEST(WayPoints, NextWaypointByDirectionAndBranch) {
    // a ─ b ─ c, with a side route from b to s (s ─ t).
    enum class Start { B, C, A };
    struct Case {
        const char* what;
        Start at;
        int direction;
        bool branch;
        bool withSideRoute;
        const char* expected;
    };
    const Case cases[] = {
        {"forward", Start::B, 0, false, true, "c"},
        {"backward", Start::B, 1, false, true, "a"},
        {"an unknown direction stays", Start::B, 2, false, true, "b"},
        {"a branch, then on along it", Start::B, 0, true, true, "t"},
        {"a branch with no side routes goes on from its own waypoint", Start::B, 0, true, false, "c"},
        {"no next waypoint keeps the current one", Start::C, 0, false, true, "c"},
        {"no previous waypoint keeps the current one", Start::A, 1, false, true, "a"},
    };
    for (const Case& c : cases) {
        CivilianWorld w;
        std::vector<WayPoint*> main = w.Chain(3, {0, 0, 0});
        std::vector<WayPoint*> side = w.Chain(2, {20, 0, 5});
        main[0]->gameObject->name = "a";
        main[1]->gameObject->name = "b";
        main[2]->gameObject->name = "c";
        side[0]->gameObject->name = "s";
        side[1]->gameObject->name = "t";
        if (c.withSideRoute) main[1]->Branches = {side[0]};
        WayPoint* start = c.at == Start::B ? main[1] : c.at == Start::C ? main[2] : main[0];
        Walker walker = MakeWalker(w, start->transform().Position(), start);
        // Set before the first step, so the first choice already uses these values.
        walker.navigator->Direction = c.direction;
        walker.navigator->ShouldBranch = c.branch;
        w.Step();  // starts: sent to the start waypoint, which it stands on
        w.Step();  // reached: the next choice
        ASSERT_TRUE(walker.navigator->CurrentWayPoint) << c.what;
        EXPECT_EQ(walker.navigator->CurrentWayPoint->gameObject->name, c.expected) << c.what;
    }
}

// An eighth of the speed of 8 is 1 unit a second. Pulling away lasts 60 frames, one second, and
// covers 1 unit; the next second at full speed adds 8, which makes 9.
TEST(Walker, PullsAwayAtAnEighthOfTheWayToCruisingSpeed) {
    CivilianWorld w;
    Walker walker = MakeWalker(w, {0, 0, 0}, nullptr, 60);
    auto& c = *walker.controller;
    c.StartingSpeed = 0;
    c.MovementSpeed = 8;
    c.RotationSpeed = 10000;
    w.Step();  // awake: the pull-away length is kept
    c.SetDestination({0, 0, 1000});
    // Braking is what puts the walker into its pull-away; without it this distance would be
    // covered at full speed.
    c.Brakes();
    w.Step(60);
    EXPECT_NEAR(c.transform().Position().z, 1.0f, 1e-3f) << "a second of pulling away at 1 unit a second";
    EXPECT_FALSE(c.Stopped);
    w.Step(60);
    EXPECT_NEAR(c.transform().Position().z, 9.0f, 1e-3f) << "then a second at 8";
}

// Every hold is set at once, and the delay is changed from 30 to 3, so that RestartPower has to
// undo each of them and bring back the kept 30.
TEST(Walker, KillPowerHoldsItUntilRestartPowerClearsEveryHold) {
    CivilianWorld w;
    Walker walker = MakeWalker(w, {0, 0, 0});
    auto& c = *walker.controller;
    c.MovementSpeed = 2;
    c.StartingSpeed = 0;
    w.Step();
    c.SetDestination({0, 0, 100});
    c.KillPower();
    c.HurdleAhead = true;
    c.Stopped = true;
    c.StopToMaxSpeedAccelaerationDelay = 3;
    w.Step(30);
    EXPECT_EQ(c.transform().Position(), Vector3(0, 0, 0));
    c.RestartPower();
    EXPECT_TRUE(c.EngineRunning);
    EXPECT_FALSE(c.HurdleAhead);
    EXPECT_FALSE(c.Stopped);
    EXPECT_EQ(c.StopToMaxSpeedAccelaerationDelay, 30);
    w.Step(30);
    // 30 frames at 2 units a second make 1 unit. Had it pulled away slowly first, it would have
    // gone only 0.125.
    EXPECT_NEAR(c.transform().Position().z, 1.0f, 1e-3f) << "half a second at full pace";
}

TEST(Walker, StopsWithinStopDistanceAndReportsIt) {
    CivilianWorld w;
    Walker walker = MakeWalker(w, {0, 0, 0});
    auto& c = *walker.controller;
    c.MovementSpeed = 3;
    c.StopDistance = 0.5f;
    w.Step();
    // The target is 5 up and 2 ahead. If height counted, the walker could never come within 0.5 of
    // it.
    c.SetDestination({0, 5, 2});  // height does not count
    EXPECT_FALSE(c.ReachedDestination);
    w.Step(60);
    EXPECT_TRUE(c.ReachedDestination);
    // It should stop at 2 - 0.5 = 1.5. One frame at speed 3 covers 0.05, so it may overshoot by
    // that much, and the tolerance is just above it.
    EXPECT_NEAR(c.transform().Position().z, 1.5f, 0.06f) << "it stops as it comes within half a metre";
    EXPECT_EQ(c.transform().Position().y, 0);
}
