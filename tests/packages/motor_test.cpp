/*
 * Drives a robot character with simulated axes and buttons and checks what its motor makes of
 * them: speed, position, heading, the grounded and falling flags, and the values handed to the
 * animator. Each test builds a world of its own through RobotFixture, sets the input on f.w, steps
 * that world and then reads the motor. Input stays as set until it is changed, so a test that
 * wants a button up has to release it. JumpPeak runs one jump for the two tests that compare
 * heights.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/packages/RobotFixture.h"

namespace {

TEST(CharacterMotor, StandsGroundedAtRest) {
    RobotFixture f;
    EXPECT_TRUE(f.motor->isGrounded);
    EXPECT_FALSE(f.motor->isFalling);
    EXPECT_NEAR(f.position().y, 0, 0.1f);
    EXPECT_NEAR(f.motor->speed, 0, 1e-3f);
}

TEST(CharacterMotor, WalksForwardUnderVerticalAndStopsAtZero) {
    RobotFixture f;
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    EXPECT_NEAR(f.motor->speed, f.motor->walkSpeed, 0.05f);
    Vector3 walked = f.position();
    EXPECT_GT(walked.z, 2.5f) << "about walkSpeed for a second, minus the pick-up";
    EXPECT_NEAR(walked.x, 0, 0.05f);

    f.w.SetAxis("Vertical", 0);
    f.w.StepSeconds(0.3f);
    EXPECT_NEAR(f.motor->speed, 0, 0.01f);
    Vector3 stopped = f.position();
    EXPECT_LT(stopped.z - walked.z, 0.3f) << "stops within a short slide";
    f.w.StepSeconds(1);
    EXPECT_NEAR(Vec3::Distance(f.position(), stopped), 0, 0.01f) << "and stays put";
}

TEST(CharacterMotor, StopsWhenItsInputIsSwitchedOffMidStride) {
    RobotFixture f;
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    // Vertical stays at 1 throughout, so only a motor that drops its last command when the input
    // component goes quiet can come to rest.
    f.input->SetEnabled(false);
    f.w.StepSeconds(0.5f);
    EXPECT_NEAR(f.motor->speed, 0, 0.01f) << "the stick is still forward, but nobody reads it";
}

TEST(CharacterMotor, RunButtonsAndMoveSpeedFactorSetTheSpeed) {
    struct Case {
        const char* button;  // held, or null
        float moveSpeedFactor;
        bool runs;
    };
    for (auto [button, factor, runs] :
         {Case{nullptr, 1, false}, Case{"Sprint", 1, true}, Case{"Run", 1, true}, Case{nullptr, 1.5f, false},
          Case{"Sprint", 2, true}}) {
        RobotFixture f;
        f.character->moveSpeedFactor = factor;
        if (button) f.w.Press(button);
        f.w.SetAxis("Vertical", 1);
        f.w.StepSeconds(1.5f);
        // With Sprint and factor 2 this is runSpeed * 2; with no button and factor 1.5 it is
        // walkSpeed * 1.5. The factor scales both gaits alike.
        float expected = (runs ? f.motor->runSpeed : f.motor->walkSpeed) * factor;
        EXPECT_NEAR(f.motor->speed, expected, 0.05f)
            << (button ? button : "no button") << ", factor " << factor;
    }
}

// Jumps once, optionally pressing "Jump" again at the top; returns the highest point reached.
float JumpPeak(RobotFixture& f, bool pressAgainInTheAir) {
    float start = f.position().y, peak = start;
    f.w.Press("Jump");
    // The button must be down during a step for the press to be seen; releasing it straight away
    // keeps the rest of the flight free of a held button.
    f.w.Step();
    f.w.Release("Jump");
    bool pressedAgain = false;
    // These 180 frames, 3 seconds at 60 a second, have to cover both rise and landing, since the
    // callers check right afterwards that the robot is grounded.
    for (int frame = 0; frame < 180; ++frame) {
        f.w.Step();
        peak = std::max(peak, f.position().y);
        // Pressed after the step of frame 20, the button is seen by the step of frame 21, and the
        // else branch then lets it go.
        if (pressAgainInTheAir && !pressedAgain && frame == 20) {
            EXPECT_FALSE(f.motor->isGrounded) << "in the air at the second press";
            f.w.Press("Jump");
            pressedAgain = true;
        } else if (pressedAgain) {
            f.w.Release("Jump");
        }
    }
    return peak - start;
}

TEST(CharacterMotor, JumpsWhenGroundedAndLands) {
    RobotFixture f;
    float start = f.position().y;
    float peak = JumpPeak(f, false);
    // Rise of a body thrown upward, v * v / (2 * g): a jumpSpeed of 5 would give 25 / 19.62, about
    // 1.27. The 0.25 allowed below leaves room for motion taken in steps.
    float expected = f.motor->jumpSpeed * f.motor->jumpSpeed / (2 * 9.81f);
    EXPECT_NEAR(peak, expected, 0.25f);
    EXPECT_TRUE(f.motor->isGrounded) << "landed";
    EXPECT_NEAR(f.position().y, start, 0.05f);
}

TEST(CharacterMotor, JumpInTheAirIsIgnored) {
    float single = 0;
    {
        RobotFixture once;  // one world at a time: the controls reach the current one
        single = JumpPeak(once, false);
    }
    RobotFixture twice;
    float pressedTwice = JumpPeak(twice, true);
    EXPECT_NEAR(pressedTwice, single, 0.05f) << "no second take-off in the air";
    EXPECT_TRUE(twice.motor->isGrounded);
    // A press in the air is not kept for the landing either.
    float afterLanding = twice.position().y;
    twice.w.StepSeconds(1);
    EXPECT_NEAR(twice.position().y, afterLanding, 0.02f);
}

TEST(CharacterMotor, ReportsFallingOnTheWayDown) {
    RobotFixture f;
    f.w.Press("Jump");
    f.w.Step();
    f.w.Release("Jump");
    f.w.Step(5);
    EXPECT_FALSE(f.motor->isGrounded);
    EXPECT_FALSE(f.motor->isFalling) << "still rising";
    EXPECT_TRUE(f.w.StepUntil([&] { return f.motor->isFalling; }, 120));
    EXPECT_TRUE(f.w.StepUntil([&] { return f.motor->isGrounded; }, 120));
    EXPECT_FALSE(f.motor->isFalling);
}

TEST(CharacterMotor, MovesRelativeToTheCameraHeading) {
    struct Case {
        float cameraYaw, horizontal, vertical;
        Vector3 direction;
        float heading;
    };
    // Stick directions are turned by the camera's yaw: with yaw 90, stick forward is +x and stick
    // right is -z, which is heading 180.
    for (auto c :
         {Case{0, 0, 1, {0, 0, 1}, 0}, Case{90, 0, 1, {1, 0, 0}, 90}, Case{180, 0, 1, {0, 0, -1}, 180},
          Case{90, 1, 0, {0, 0, -1}, 180}, Case{0, -1, 0, {-1, 0, 0}, 270}}) {
        RobotFixture f;
        f.camera->horizontalAngle = c.cameraYaw;
        Vector3 start = f.position();
        f.w.SetAxis("Horizontal", c.horizontal);
        f.w.SetAxis("Vertical", c.vertical);
        f.w.StepSeconds(1);
        Vector3 moved = Vec3::Normalized(f.Flat(f.position() - start));
        EXPECT_NEAR(Vec3::Distance(moved, c.direction), 0, 0.05f)
            << "camera " << c.cameraYaw << ", stick (" << c.horizontal << ", " << c.vertical << ")";
        // DeltaAngle takes the short way round, so a heading of 359.5 is half a degree from 0.
        EXPECT_NEAR(std::abs(Mathf::DeltaAngle(f.motor->Heading(), c.heading)), 0, 1.0f)
            << "turns to face the way it walks, camera " << c.cameraYaw;
    }
}

TEST(CharacterMotor, BodyTargetTurnsTheBodyUntilReset) {
    RobotFixture f;
    f.motor->SetBodyTarget({10, 0, 0}, 8);
    f.w.StepSeconds(1.5f);
    EXPECT_NEAR(std::abs(Mathf::DeltaAngle(f.motor->Heading(), 90)), 0, 1.0f);
    f.motor->ResetBodyTarget();
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    EXPECT_NEAR(std::abs(Mathf::DeltaAngle(f.motor->Heading(), 0)), 0, 1.0f)
        << "free again: faces the way it walks";
}

TEST(CharacterMotor, MeleeRootMotionDrivesTheBodyAheadAndIgnoresTheStick) {
    RobotFixture f(90);
    f.w.SetAxis("Horizontal", -1);  // would walk toward -x
    f.motor->StartMeleeRootMotion();
    Vector3 start = f.position();
    f.w.StepSeconds(1);
    // The right side is 70 percent of what a full second at meleeRootMotionSpeed would cover,
    // which leaves room for picking up speed.
    EXPECT_GT(f.position().x - start.x, f.motor->meleeRootMotionSpeed * 0.7f)
        << "driven along its heading (+x)";
    EXPECT_NEAR(f.position().z, start.z, 0.05f);
    EXPECT_NEAR(std::abs(Mathf::DeltaAngle(f.motor->Heading(), 90)), 0, 1.0f) << "the stick does not turn it";

    // The stick is centred first; still held over, it would set the robot walking once root motion
    // ends, and the speed would not reach zero.
    f.w.SetAxis("Horizontal", 0);
    f.motor->StopMeleeRootMotion();
    f.w.StepSeconds(0.5f);
    EXPECT_NEAR(f.motor->speed, 0, 0.01f);
}

TEST(CharacterMotor, WalkingCharacterFeedsTheAnimator) {
    RobotFixture f;
    auto* animator = f.robot->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    f.character->animationSpeedFactor = 1.5f;
    f.w.SetAxis("Vertical", 1);
    f.w.Press("Sprint");
    f.w.StepSeconds(1.5f);
    EXPECT_NEAR(animator->GetFloat("Speed"), f.motor->runSpeed, 0.05f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    f.w.Press("Jump");
    f.w.StepSeconds(0.2f);
    EXPECT_FALSE(animator->GetBool("Grounded"));
    EXPECT_EQ(animator->CurrentStateName(), "Airborne");
}

// The ground probes find a kerb the capsule steps up onto and a ramp it walks
// up, every step of the way.
TEST(CharacterMotor, StaysGroundedUpAKerbAndARamp) {
    struct Case {
        const char* name;
        Vector3 center, size, euler;
        float seconds;
        float endHeightAtLeast;
    };
    float rise = std::tan(20 * Mathf::Deg2Rad);
    // The slab's upward normal after its 20 degree tilt; going half the thickness back along it
    // from a point on the top face gives the centre.
    Vector3 rampUp = Quat::Euler({-20, 0, 0}) * Vec3::up;
    // The kerb spans z = 2 to 12 with its top at 0.085 + 0.085 = 0.17. On the ramp, tan 20 is
    // about 0.364, so the top face is 3.64 high at z = 12 and passes height 1 near z = 4.75.
    Case cases[] = {
        {"kerb", {0, 0.085f, 7}, {10, 0.17f, 10}, {0, 0, 0}, 2.0f, 0.15f},
        // Its top passes through z = 2 at the ground and climbs 20 degrees.
        {"ramp", Vector3(0, 10 * rise, 12) - rampUp * 0.5f, {4, 1, 30}, {-20, 0, 0}, 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        RobotFixture f;
        MakeBlock(f.w, c.name, c.center, c.size).transform.SetEulerAngles(c.euler);
        f.w.Step();
        f.w.SetAxis("Vertical", 1);
        int airborneOnIt = 0;
        for (int frame = 0; frame < static_cast<int>(c.seconds * 60); ++frame) {
            f.w.Step();
            // Both obstacles begin at z = 2, so past z = 3 the robot is well onto one of them, and
            // a single ungrounded frame fails the test.
            if (f.position().z > 3 && !f.motor->isGrounded) ++airborneOnIt;
        }
        EXPECT_EQ(airborneOnIt, 0) << c.name;
        EXPECT_GT(f.position().y, c.endHeightAtLeast) << c.name;
        EXPECT_GT(f.position().z, 4) << c.name;
        EXPECT_TRUE(f.motor->isGrounded) << c.name;
    }
}

}  // namespace
