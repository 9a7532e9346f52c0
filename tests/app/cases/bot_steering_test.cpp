// The bot's steering: the stick and camera it pushes toward a point, on foot,
// in a vehicle and in the flying car, and the corner of a path it steers for.
#include <gtest/gtest.h>

#include <cmath>

#include "app/bot/Steering.h"

namespace {
using steering::Sticks;

// The push is the ground direction to the target, split along the camera's forward and right. With
// the camera facing east (+x), a target due north (+z) lies to its left, hence horizontal -1.
// Height must not weaken the push: the first case looks downward at a target 5 higher and still
// expects a full 1.
TEST(BotSteering, OnFootPushesTowardTheTargetAsTheCameraSeesIt) {
    struct Case {
        const char* what;
        Vector3 camera, to;
        float vertical, horizontal;
        float lookSign;
    };
    const Vector3 at{10, 0, 10};
    for (const Case& c : {Case{"ahead", {0, -0.3f, 1}, {10, 5, 30}, 1, 0, 0},
                          Case{"to the right", {0, 0, 1}, {30, 0, 10}, 0, 1, 1},
                          Case{"to the left", {0, 0, 1}, {-5, 0, 10}, 0, -1, -1},
                          Case{"behind, camera east", {1, 0, 0}, {-20, 0, 10}, -1, 0, 1},
                          Case{"north, camera east", {1, 0, 0}, {10, 0, 40}, 0, -1, -1}}) {
        Sticks s = steering::OnFoot(at, c.camera, c.to);
        EXPECT_NEAR(s.vertical, c.vertical, 1e-4f) << c.what;
        EXPECT_NEAR(s.horizontal, c.horizontal, 1e-4f) << c.what;
        // The product is above 0.9 only when the camera turns the expected way at nearly full
        // strength. For the target straight behind, where either way is equally short, the
        // expected turn is to the right.
        if (c.lookSign == 0)
            EXPECT_NEAR(s.look, 0, 1e-4f) << c.what;
        else
            EXPECT_GT(s.look * c.lookSign, 0.9f) << c.what << ": the camera turns after the way";
    }
    // A target straight overhead leaves a ground distance of zero, so there is no direction to
    // normalise; the sticks must be exactly 0 and not NaN.
    Sticks there = steering::OnFoot(at, {0, 0, 1}, at + Vector3(0, 3, 0));
    EXPECT_EQ(there.vertical, 0) << "standing on the target: no push";
    EXPECT_EQ(there.horizontal, 0);
}

// The wheel is the bearing divided by 35 degrees and limited to 1 either way. A target at (10, 50)
// bears atan(10/50) = 11.31 degrees, which gives 0.32; at 45 degrees the wheel is already full
// over. Throttle is still 1 at 45 degrees but 0.4 at 90 and 180.
TEST(BotSteering, AVehicleTurnsItsWheelTowardTheTargetAndEasesOffInASharpTurn) {
    struct Case {
        Vector3 to;
        float horizontal, vertical;
    };
    const Vector3 at{0, 0, 0}, north{0, 0, 1};
    for (const Case& c : {Case{{0, 0, 50}, 0, 1}, Case{{10, 0, 50}, 11.31f / 35, 1}, Case{{50, 0, 50}, 1, 1},
                          Case{{-50, 0, 0}, -1, 0.4f}, Case{{0, 0, -50}, 1, 0.4f}}) {
        Sticks s = steering::Driving(at, north, c.to);
        EXPECT_NEAR(s.horizontal, c.horizontal, 0.01f) << c.to.x << "," << c.to.z;
        EXPECT_NEAR(s.vertical, c.vertical, 1e-4f) << c.to.x << "," << c.to.z;
    }
}

// The eye is 3 up and the first target 1.2 up at 20.6 ahead, so it lies atan(1.8/20.6), about 5
// degrees, down: just where the camera rests. At 6 ahead the same height needs about 16.7 degrees,
// so the tilt must be positive, which means down.
TEST(BotSteering, TheSightTurnsAndTiltsTheCameraOntoTheTarget) {
    struct Case {
        const char* what;
        Vector3 forward, target;
        float lookSign, tiltSign;
        bool on;
    };
    const Vector3 eye{0, 3, 0};
    // 5 degrees down: the camera's own rest.
    const Vector3 rest = Vec3::Normalized({0, -std::tan(5 * Mathf::Deg2Rad), 1});
    for (const Case& c : {Case{"on the chest 20 m ahead", rest, {0, 1.2f, 20.6f}, 0, 0, true},
                          Case{"near: look further down", rest, {0, 1.2f, 6}, 0, 1, false},
                          Case{"to the right", rest, {10, 1.2f, 20.6f}, 1, 0, false},
                          Case{"up on a roof to the left", rest, {-5, 20, 30}, -1, -1, false}}) {
        steering::Sight s = steering::Aim(eye, c.forward, c.target, 3);
        EXPECT_EQ(s.on, c.on) << c.what;
        if (c.lookSign == 0) EXPECT_NEAR(s.look, 0, 0.05f) << c.what;
        else EXPECT_GT(s.look * c.lookSign, 0.2f) << c.what;
        // The leeway is needed because the target to the right is farther off, so it lies about
        // 4.5 degrees down, not quite the rest pitch of 5.
        if (c.tiltSign == 0) EXPECT_NEAR(s.tilt, 0, 0.05f) << c.what;
        else EXPECT_GT(s.tilt * c.tiltSign, 0.2f) << c.what;
    }
}

// The expected tilts fit (8 - pitch) / 20, limited to 1 either way: a pitch of 3 gives 5 / 20 =
// 0.25, while 60 gives -2.6 and is cut to -1.
TEST(BotSteering, LevellingTiltsTheCameraBackToItsWalkingPitch) {
    struct Case {
        const char* what;
        float pitch;  // degrees below the horizon it looks now
        float tilt;
    };
    for (const Case& c : {Case{"at the walking pitch", 8, 0}, Case{"a little high", 3, 0.25f},
                          Case{"looking at its feet", 60, -1}, Case{"up at the sky", -30, 1}}) {
        const float down = c.pitch * Mathf::Deg2Rad;
        const Vector3 forward{0, -std::sin(down), std::cos(down)};
        EXPECT_NEAR(steering::Level(forward, 8), c.tilt, 1e-3f) << c.what << " (positive looks down)";
    }
}

// At height 40 the car neither climbs nor sinks; at 25 it climbs while moving, and from the ground
// it climbs before it goes forward. A target 90 degrees to the side is turned to on the spot, but
// one about 17 degrees off is turned to while flying on.
TEST(BotSteering, TheFlyingCarClimbsTurnsAndThenGoes) {
    struct Case {
        const char* what;
        Vector3 at, to;
        bool forward, left, right, up, down;
    };
    const Vector3 north{0, 0, 1};
    for (const Case& c : {Case{"on the ground, target ahead", {0, 0, 0}, {0, 0, 100}, false, false, false, true, false},
                          Case{"at height, target ahead", {0, 40, 0}, {0, 0, 100}, true, false, false, false, false},
                          Case{"at height, target right", {0, 40, 0}, {100, 0, 0}, false, false, true, false, false},
                          Case{"half way up, a little left", {0, 25, 0}, {-30, 0, 100}, true, true, false, true, false},
                          Case{"too high", {0, 60, 0}, {0, 0, 100}, true, false, false, false, true}}) {
        steering::Flight f = steering::Flying(c.at, north, c.to, 0, 40);
        EXPECT_EQ(f.forward, c.forward) << c.what;
        EXPECT_EQ(f.turnLeft, c.left) << c.what;
        EXPECT_EQ(f.turnRight, c.right) << c.what;
        EXPECT_EQ(f.up, c.up) << c.what;
        EXPECT_EQ(f.down, c.down) << c.what;
    }
}

// A corner counts as reached within the radius of 1.5: at z = 8 corner 1 is still 2 away, at z = 9
// it is 1 away and corner 2 comes next. The last corner stays the answer even when reached, so the
// index does not run past the path.
TEST(BotSteering, ThePathsNextCornerIsTheFirstNotYetReached) {
    const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 30}};
    struct Case {
        Vector3 at;
        size_t corner;
    };
    for (const Case& c : {Case{{0, 0, 0}, 1}, Case{{0, 0, 8}, 1}, Case{{0, 0, 9}, 2}, Case{{5, 0, 10.5f}, 2},
                          Case{{10, 0, 11}, 3}, Case{{10, 0, 29.5f}, 3}})
        EXPECT_EQ(steering::NextCorner(path, c.at, 1.5f), c.corner) << c.at.x << "," << c.at.z;
    // This point is about 2.06 from corner 2, outside the radius, yet corner 3 is expected because
    // the point already lies along the next leg.
    EXPECT_EQ(steering::NextCorner(path, {10.5f, 0, 12}, 1.5f), 3u) << "past the corner, before the path is read again";
    // An empty path also gives 0, which is no valid index there, so a caller must check for
    // emptiness before using it.
    EXPECT_EQ(steering::NextCorner({}, {0, 0, 0}, 1.5f), 0u);
    EXPECT_EQ(steering::NextCorner({{4, 0, 4}}, {0, 0, 0}, 1.5f), 0u);
}
}  // namespace
