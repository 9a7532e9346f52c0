#include <gtest/gtest.h>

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
        RobotFixture f;
        f.input->haltCameraInput = c.halted;
        float yaw = f.camera->horizontalAngle, pitch = f.camera->verticalAngle;
        f.w.SetAxis(c.axis, c.value);
        f.w.Step(30);
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, f.camera->horizontalAngle), c.yawChange, 0.01f)
            << c.axis << " " << c.value << (c.halted ? ", halted" : "");
        EXPECT_NEAR(f.camera->verticalAngle - pitch, c.pitchChange, 0.01f)
            << c.axis << " " << c.value << (c.halted ? ", halted" : "");
    }
}

TEST(ThirdPersonCamera, PitchStopsAtItsLimits) {
    RobotFixture f;
    f.w.SetAxis("Vertical Camera", 1);
    f.w.StepSeconds(3);
    EXPECT_FLOAT_EQ(f.camera->verticalAngle, f.camera->maxVerticalAngle);
    f.w.SetAxis("Vertical Camera", -1);
    f.w.StepSeconds(3);
    EXPECT_FLOAT_EQ(f.camera->verticalAngle, f.camera->minVerticalAngle);
}

TEST(ThirdPersonCamera, LockToPlayerTurnsBehindThePlayersHeading) {
    RobotFixture f(135);
    f.camera->horizontalAngle = 10;
    f.camera->verticalAngle = 0;
    f.camera->LockToPlayer();
    EXPECT_NEAR(f.camera->horizontalAngle, 135, 0.01f);
    Vector3 behind = f.camera->Pivot() - Quat::Euler(0, 135, 0) * Vec3::forward * f.camera->distance;
    EXPECT_NEAR(Vec3::Distance(f.camera->transform().Position(), behind), 0, 0.01f) << "placed at once";
    EXPECT_NEAR(Vec3::Angle(f.camera->transform().Forward(), f.robot->transform.Forward()), 0, 0.1f);
}

TEST(ThirdPersonCamera, FollowsBehindTheMovingPlayer) {
    RobotFixture f;
    f.camera->verticalAngle = 0;
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    Vector3 expected = f.camera->Pivot() - Vec3::forward * f.camera->distance;
    EXPECT_NEAR(Vec3::Distance(f.camera->transform().Position(), expected), 0, 0.01f);
}

TEST(ThirdPersonCamera, AWallBehindThePlayerPullsTheCameraIn) {
    RobotFixture f;
    f.camera->verticalAngle = 0;
    MakeBlock(f.w, "Wall", {0, 2, -2.5f}, {10, 4, 1});
    f.w.Step();
    float reach = Vec3::Distance(f.camera->transform().Position(), f.camera->Pivot());
    EXPECT_LT(reach, 2.0f) << "in front of the wall's face at 2 m";
    EXPECT_GT(reach, 1.5f);
}

}  // namespace
