/*
 * Drives a robot with a held input axis through a two by two city and reads its height and the tag
 * below it at each stop: sidewalk, road, sidewalk.
 */
#include <gtest/gtest.h>

#include "platform/packages/thirdperson/CharacterMotor.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "tests/city/CityFixture.h"

namespace {

TEST(RobotInCity, StartsOnTheSidewalkStepsDownToTheRoadAndBackUpTheKerb) {
    CityOptions options{.blocksX = 2, .blocksZ = 2};
    CityFixture f(options);
    GameObject* robot = nullptr;
    ThirdPersonCamera* camera = nullptr;
    // A second build, because the robot's position comes from the layout that the fixture's own
    // build filled in.
    f.w.Build([&] {
        robot = &MakeRobotForm({.position = f.layout.playerStart, .heading = f.layout.playerStartHeading});
        camera = MakeRobotCamera(*robot).GetComponent<ThirdPersonCamera>();
    });
    auto* motor = robot->GetComponent<CharacterMotor>();
    f.w.StepSeconds(0.5f);
    EXPECT_TRUE(motor->isGrounded);
    EXPECT_NEAR(robot->transform.Position().y, options.kerbHeight, 0.05f) << "standing on the sidewalk";

    f.w.SetAxis("Vertical", 1);  // out over the kerb toward the crossing
    f.w.StepSeconds(1.5f);
    EXPECT_EQ(CityFixture::TagBelow(robot->transform.Position()), CityTags::Road);
    EXPECT_NEAR(robot->transform.Position().y, options.origin.y, 0.05f);
    EXPECT_TRUE(motor->isGrounded);

    // The axis is still held at 1 and the robot walks relative to the camera, so half a turn of
    // the camera sends it back the way it came.
    camera->horizontalAngle += 180;  // and back up onto the sidewalk
    f.w.StepSeconds(1.5f);
    EXPECT_EQ(CityFixture::TagBelow(robot->transform.Position()), CityTags::Sidewalk);
    EXPECT_NEAR(robot->transform.Position().y, options.kerbHeight, 0.05f) << "climbed the kerb";
    EXPECT_GT(motor->speed, motor->walkSpeed * 0.9f) << "without being held up";
}

}  // namespace
