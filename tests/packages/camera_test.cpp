/*
 * Checks the camera that follows the robot: how controls turn it, where it stands, how it aims and
 * how walls push it in. A fixture makes a fresh robot on flat ground and lets it settle; the tests
 * then set axes or camera fields, step frames and compare the camera with its pivot on the robot.
 * Changed fields and new walls show in the camera's place only after a step, while LockToPlayer
 * acts at once.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "tests/packages/RobotFixture.h"

namespace {

TEST(ThirdPersonCamera, CameraControlsTurnItUnlessHalted) {
    struct Case {
        const char* axis;
        float value;
        bool halted;
        float yawChange, pitchChange;  // after 30 frames
    };
    // 120 degrees a second for half a second on the stick; 3 degrees a unit a frame for swipes.
    for (auto c : {Case{"Horizontal Camera", 1, false, 60, 0}, Case{"Vertical Camera", -0.5f, false, 0, -30},
                   Case{"Mouse X", 0.5f, false, 45, 0}, Case{"Mouse Y", 0.2f, false, 0, -18},
                   Case{"Horizontal Camera", 1, true, 0, 0}, Case{"Mouse X", 0.5f, true, 0, 0},
                   Case{"Vertical Camera", 1, true, 0, 0}}) {
        // A new fixture for each case, so an axis held in one case cannot turn the camera in the
        // next.
        RobotFixture f;
        f.input->haltCameraInput = c.halted;
        float yaw = f.camera->horizontalAngle, pitch = f.camera->verticalAngle;
        f.w.SetAxis(c.axis, c.value);
        f.w.Step(30);
        // DeltaAngle takes the short way round, so a yaw passing 360 still reads as the change
        // made. A swipe of 0.5 for 30 frames at 3 degrees gives 45.
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, f.camera->horizontalAngle), c.yawChange, 0.01f)
            << c.axis << " " << c.value << (c.halted ? ", halted" : "");
        // The stick keeps its sign while the vertical swipe reverses it: -0.5 on the stick gives
        // -30, and 0.2 on Mouse Y gives -18.
        EXPECT_NEAR(f.camera->verticalAngle - pitch, c.pitchChange, 0.01f)
            << c.axis << " " << c.value << (c.halted ? ", halted" : "");
    }
}

TEST(ThirdPersonCamera, PitchStopsAtItsLimits) {
    RobotFixture f;
    f.w.SetAxis("Vertical Camera", 1);
    // Three seconds at 120 degrees a second ask for 360 degrees of pitch, so only the limit can be
    // what stops it.
    f.w.StepSeconds(3);
    EXPECT_FLOAT_EQ(f.camera->verticalAngle, f.camera->maxVerticalAngle);
    f.w.SetAxis("Vertical Camera", -1);
    f.w.StepSeconds(3);
    EXPECT_FLOAT_EQ(f.camera->verticalAngle, f.camera->minVerticalAngle);
}

TEST(ThirdPersonCamera, LockToPlayerTurnsBehindThePlayersHeading) {
    RobotFixture f(135);
    // Starts well away from 135, so the right yaw can only come from the lock.
    f.camera->horizontalAngle = 10;
    f.camera->verticalAngle = 0;
    f.camera->LockToPlayer();
    EXPECT_NEAR(f.camera->horizontalAngle, 135, 0.01f);
    Quaternion heading = Quat::Euler(0, 135, 0);
    // The camera's place is the pivot moved right by the shoulder offset and back by the distance,
    // both along the heading.
    Vector3 behind = f.camera->Pivot() + heading * Vec3::right * f.camera->shoulder -
                     heading * Vec3::forward * f.camera->distance;
    EXPECT_NEAR(Vec3::Distance(f.camera->transform().Position(), behind), 0, 0.01f) << "placed at once";
    // Looking along the robot's heading, turned in to meet its line ahead.
    Vector3 ahead = f.camera->Pivot() + f.robot->transform.Forward() * f.camera->convergeDistance;
    EXPECT_NEAR(Vec3::Angle(f.camera->transform().Forward(), ahead - f.camera->transform().Position()), 0, 0.1f);
    // Turning in to meet the robot's line costs a little angle, but the view must stay within 3
    // degrees of the heading.
    EXPECT_LT(Vec3::Angle(f.camera->transform().Forward(), f.robot->transform.Forward()), 3);
}

TEST(ThirdPersonCamera, FollowsBehindTheMovingPlayer) {
    RobotFixture f;
    f.camera->verticalAngle = 0;
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    // The pivot is read after the walk, so the small tolerance means the camera does not trail
    // behind the robot.
    Vector3 expected = f.camera->Pivot() + Vec3::right * f.camera->shoulder - Vec3::forward * f.camera->distance;
    EXPECT_NEAR(Vec3::Distance(f.camera->transform().Position(), expected), 0, 0.01f);
}

TEST(ThirdPersonCamera, AWallBehindThePlayerPullsTheCameraIn) {
    RobotFixture f;
    f.camera->verticalAngle = 0;
    // Centred at z = -2.5 and 1 m thick, so the face toward the robot is at -2.
    MakeBlock(f.w, "Wall", {0, 2, -2.5f}, {10, 4, 1});
    f.w.Step();
    float reach = Vec3::Distance(f.camera->transform().Position(), f.camera->Pivot());
    EXPECT_LT(reach, 2.0f) << "in front of the wall's face at 2 m";
    EXPECT_GT(reach, 1.5f);
}

TEST(ThirdPersonCamera, AShoulderOffsetPutsTheRobotBesideTheCentreOfTheView) {
    RobotFixture f;
    f.camera->shoulder = 0.6f;
    f.w.Step();
    Vector3 toRobot = f.camera->Pivot() - f.camera->transform().Position();
    // Negative means the robot lies to the left of the view's centre line.
    float across = glm::dot(toRobot, f.camera->transform().Right());
    EXPECT_LT(across, -0.4f) << "left of the crosshair, where the aim ray does not pass through it";
    RaycastHit hit;
    // The mask holds the player's layer alone, so a hit could only be the robot.
    EXPECT_FALSE(Physics::Raycast(f.camera->AimRay().origin, f.camera->AimRay().direction, hit, 20,
                                  LayerMask::Of(Layers::Player)))
        << "the aim ray passes beside the robot";
}

// Over the shoulder, the view turns in so the crosshair still lies on a post
// straight ahead of the robot; a parallel view (no convergence) misses it.
TEST(ThirdPersonCamera, OverTheShoulderTheCrosshairMeetsWhatTheRobotFaces) {
    struct Case {
        float converge, postAhead;
        bool struck;
    };
    // The post reaches 0.5 m to each side. A parallel view runs 0.7 m off the robot's line and
    // misses it. Converging at 20 m, the ray is less than 0.35 m off at 10 m ahead, on the line at
    // 20, and as far off on the other side at 30, so it strikes all three.
    for (auto [converge, postAhead, struck] : {Case{20, 10, true}, Case{20, 20, true}, Case{20, 30, true}, Case{0, 20, false}}) {
        RobotFixture f;
        f.camera->shoulder = 0.7f;
        f.camera->convergeDistance = converge;
        f.camera->verticalAngle = 0;
        GameObject& post = MakeBlock(f.w, "Post", {0, 2, postAhead}, {1, 4, 1});
        f.w.Step();
        Ray aim = f.camera->AimRay();
        RaycastHit hit;
        // The ray must strike the post itself; meeting the ground first would not count.
        bool hitPost = Physics::Raycast(aim.origin, aim.direction, hit, 60, ~LayerMask::Of(Layers::Player)) &&
                       hit.gameObject() == &post;
        EXPECT_EQ(hitPost, struck) << "converging at " << converge << " m, the post " << postAhead << " m ahead";
        Vector3 toRobot = f.camera->Pivot() - f.camera->transform().Position();
        EXPECT_LT(glm::dot(toRobot, f.camera->transform().Right()), -0.4f) << "the robot stays beside the centre";
    }
}

// A wall that comes between pulls the camera in at once; once it is gone the
// camera eases back out instead of jumping.
TEST(ThirdPersonCamera, ComesInAtOnceAndEasesBackOut) {
    RobotFixture f;
    f.camera->verticalAngle = 0;
    // One frame without the wall, so that the camera is at its full distance before it is pulled
    // in.
    f.w.Step();
    GameObject& wall = MakeBlock(f.w, "Wall", {0, 2, -2.5f}, {10, 4, 1});
    f.w.Step();
    auto reach = [&] { return Vec3::Distance(f.camera->transform().Position(), f.camera->Pivot()); };
    EXPECT_LT(reach(), 2.1f) << "in front of the wall on the first frame";
    wall.SetActive(false);
    f.w.Step();
    // One frame after the wall is gone the camera must still be near 2 m; only the longer wait
    // below brings it all the way out.
    EXPECT_LT(reach(), 2.5f) << "no jump back";
    EXPECT_GT(reach(), 1.9f);
    f.w.StepSeconds(1.5f);
    // With level pitch, the shoulder offset and the distance are the two sides of a right angle,
    // and the reach is the line across.
    EXPECT_NEAR(reach(), Vec3::Magnitude(Vector3(f.camera->shoulder, 0, f.camera->distance)), 0.05f) << "back at its distance";
}

// Turning the camera all round the robot beside a building's corner: the
// camera never stands inside the building.
TEST(ThirdPersonCamera, NeverGoesInsideABuilding) {
    RobotFixture f;
    f.camera->shoulder = 0.6f;
    // The building covers x from 0.8 to 5.2 and z from -5.2 to -0.8, so its nearest corner is 0.8
    // m from the robot along each axis, close enough for the camera's circle to cross it.
    const Vector3 centre{3, 5, -3}, half{2.2f, 5, 2.2f};
    MakeBlock(f.w, "Building", centre, half * 2.0f);
    f.w.Step();
    for (int frame = 0; frame < 180; ++frame) {
        // 180 frames of 2 degrees make one full turn, while the pitch rises 18 degrees in the
        // first half and comes back in the second.
        f.camera->Turn(2, frame < 90 ? 0.2f : -0.2f);
        f.w.Step();
        // Outside, with a little room for the near plane.
        Vector3 p = f.camera->transform().Position() - centre;
        const float near = 0.05f;
        // Being inside takes all three axes at once; over the roof or beside a wall, one of them
        // is out of range.
        bool inside = std::abs(p.x) < half.x + near && std::abs(p.y) < half.y + near && std::abs(p.z) < half.z + near;
        ASSERT_FALSE(inside) << "frame " << frame << " at yaw " << f.camera->horizontalAngle << " at " << p.x << " " << p.y << " " << p.z;
    }
}
}  // namespace
