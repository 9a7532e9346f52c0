// The sprint, the speed lines, the dive, the turntable and the swipe halt.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/addons/JumpAddOn.h"
#include "forms/addons/SprintAddOn.h"
#include "forms/addons/TouchControls.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "scenes/CityBuilders.h"
#include "scenes/robot/RobotForm.h"
#include "tests/population/cases/PopulationWorld.h"

namespace {
// The robot with the city's add-ons, its controls on the hub's HUD.
struct MovesWorld : PopulationWorld {
    GameObject* robot = nullptr;
    SprintAddOn* sprint = nullptr;
    JumpAddOn* dive = nullptr;
    WalkingCharacter* character = nullptr;
    Joystick* stick = nullptr;

    // The hub gets the robot and its input before BuildRobotAddOns, which is handed both objects.
    // The Step then lets the new components run before the tests' pointers are taken. The stick
    // comes from the sprint add-on's own reference, and the sprint test asserts that it is set
    // before using it.
    MovesWorld() {
        test.Build([&] {
            robot = &MakeRobotForm({.position = {5, 0, 5}});
            hub->RobotPlayer = robot;
            hub->TPI = robot->GetComponent<ThirdPersonInput>();
            BuildRobotAddOns(*hub, *robot);
        });
        hub->ActivePlayer = robot;
        Step();
        sprint = robot->GetComponent<SprintAddOn>();
        dive = robot->GetComponent<JumpAddOn>();
        character = robot->GetComponent<WalkingCharacter>();
        stick = sprint->JoystickInput.get();
    }
};

// A missing object fails for either value of shown, and so does an empty list, so asking for false
// is not the opposite of asking for true. This keeps a list that was never filled from passing.
bool AllShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& o : objects)
        if (!o || o->ActiveSelf() != shown) return false;
    return !objects.empty();
}
}  // namespace

TEST(Sprint, SpeedsUpWhileHeldAndPutsEverythingBackOnRelease) {
    struct Case { float before; };
    // Release writes 1 and does not bring back the earlier factor: a start from 1.3 or 0.7 also
    // ends at exactly 1. While held, the factor equals SprintSpeed itself, not SprintSpeed times
    // the earlier value.
    for (auto [before] : {Case{1}, {1.3f}, {0.7f}}) {
        MovesWorld w;
        ASSERT_TRUE(w.stick);
        w.character->animationSpeedFactor = before;
        w.character->moveSpeedFactor = before;
        w.test.Press("Sprint");
        w.Step();
        EXPECT_FLOAT_EQ(w.character->moveSpeedFactor, w.sprint->SprintSpeed);
        EXPECT_FLOAT_EQ(w.character->animationSpeedFactor, w.sprint->SprintSpeed);
        EXPECT_TRUE(w.stick->IsForcedForward());
        EXPECT_FALSE(w.sprint->JoyStickImage->raycastTarget) << "the stick's picture takes no touches";
        EXPECT_TRUE(AllShown(w.sprint->BlurryTrails, true));
        EXPECT_TRUE(w.sprint->Warp->ActiveSelf());
        w.Step(4);
        // One Step after the press plus four more make five frames, with one message each.
        EXPECT_EQ(w.test.log.Count("Sprint Button Pressed"), 5) << "every frame it is held";

        w.test.Release("Sprint");
        w.Step();
        EXPECT_TRUE(w.test.log.Contains("Sprint Button Retreated"));
        EXPECT_EQ(w.character->moveSpeedFactor, 1.0f) << "from " << before;
        EXPECT_EQ(w.character->animationSpeedFactor, 1.0f) << "from " << before;
        EXPECT_FALSE(w.stick->IsForcedForward());
        EXPECT_TRUE(w.sprint->JoyStickImage->raycastTarget);
        EXPECT_TRUE(AllShown(w.sprint->BlurryTrails, false));
        EXPECT_FALSE(w.sprint->Warp->ActiveSelf());
    }
}

TEST(Sprint, ASprintHeldThroughAFormChangeIsReleased) {
    MovesWorld w;
    w.test.Press("Sprint");
    w.Step(3);
    // The robot form is put away for another while the button is still down.
    w.robot->SetActive(false);
    // The button is still down here, so the reset comes from the form being switched off and not
    // from a release.
    w.Step();
    EXPECT_EQ(w.character->moveSpeedFactor, 1.0f);
    EXPECT_FALSE(w.stick->IsForcedForward()) << "the stick no longer runs on by itself";
    EXPECT_TRUE(w.sprint->JoyStickImage->raycastTarget);
    EXPECT_FALSE(w.sprint->Warp->ActiveSelf());

    // Back as the robot with the button still held: no sprint until it goes down again.
    w.robot->SetActive(true);
    w.Step(3);
    EXPECT_EQ(w.character->moveSpeedFactor, 1.0f);
    EXPECT_FALSE(w.stick->IsForcedForward());
    // The release gets a frame of its own, and the press after it then starts the sprint with a
    // fresh down edge.
    w.test.Release("Sprint");
    w.Step();
    w.test.Press("Sprint");
    w.Step();
    EXPECT_FLOAT_EQ(w.character->moveSpeedFactor, w.sprint->SprintSpeed);
}

TEST(SpeedLines, ShowOnlyWhileRunIsHeld) {
    MovesWorld w;
    GameObject& lines = *w.robot->GetComponent<SprintAddOnVariant>()->BlurryComicStrip;
    EXPECT_FALSE(lines.ActiveSelf());
    w.test.Press("Run");
    w.Step();
    EXPECT_TRUE(lines.ActiveSelf());
    w.test.Release("Run");
    w.Step();
    EXPECT_FALSE(lines.ActiveSelf());
}

namespace {
// A character in mid-air falling at a steady rate (no gravity, no air
// control), so only the dive changes its speed.
struct FallWorld : MovesWorld {
    Rigidbody* body = nullptr;
    CharacterMotor* motor = nullptr;
    FallWorld() {
        motor = robot->GetComponent<CharacterMotor>();
        body = motor->body.get();
        motor->acceleration = 0;
        body->useGravity = false;
        // Height 40 leaves room for the whole test: the body sinks 1 unit a second, and even a
        // dive that doubles its speed does not use that up in 70 frames.
        robot->transform.SetPosition({5, 40, 5});
        body->velocity = {0, -1, 5};
        Step(3);
    }
    // Ends the fall by stopping the body where it is, without moving it to the ground. The landing
    // effects checked in the tests below follow from this within three frames.
    void Land() {
        body->velocity = {0, 0, 0};
        Step(3);
    }
};
}  // namespace

TEST(Dive, SeventyFramesOfDivingDoubleTheSpeed) {
    FallWorld w;
    ASSERT_TRUE(w.motor->isFalling);
    w.test.SetAxis("Vertical", 0.6f);
    const float start = Vec3::Magnitude(w.body->velocity);
    w.Step(70);
    // The speed grows by 1% each frame, and 1.01 to the power 70 is about 2.007. The start is the
    // length of (0, -1, 5), about 5.1, so the end is near 10.2.
    EXPECT_NEAR(Vec3::Magnitude(w.body->velocity) / start, std::pow(1.01f, 70.0f), 0.02f);
    EXPECT_TRUE(w.dive->Resetter);
    EXPECT_FALSE(w.dive->LookPad->ActiveSelf()) << "no camera swipes during a dive";
    EXPECT_TRUE(w.dive->BlurryTrails->ActiveSelf());
    EXPECT_FLOAT_EQ(w.robot->GetComponent<Animator>()->GetFloat("JumpDirection"), 0.93f);
}

TEST(Dive, NoDiveWithoutAForwardPushOrWhenDivingIsOff) {
    struct Case { float push; bool canDive; };
    // A push of 0.49 is too weak to start a dive, while 0.6 in the test above is enough. The last
    // case has a full push, so CanDive alone holds the dive back.
    for (auto [push, canDive] : {Case{0.49f, true}, {0.0f, true}, {1.0f, false}}) {
        FallWorld w;
        w.dive->CanDive = canDive;
        w.test.SetAxis("Vertical", push);
        const Vector3 before = w.body->velocity;
        const int energy = w.hub->Energy;
        w.Step(10);
        EXPECT_EQ(w.body->velocity, before) << push << (canDive ? "" : " with diving off");
        EXPECT_FALSE(w.dive->Resetter);
        w.Land();
        EXPECT_EQ(w.hub->Energy, energy) << "no landing cost without a dive";
    }
}

TEST(Dive, LandingCostsAHundredEnergyAndEmptiesASmallerPool) {
    struct Case { int energy; int left; };
    // 1000 - 100 leaves 900. 60 is less than the cost, so the pool stops at 0 instead of going to
    // -40.
    for (auto [energy, left] : {Case{1000, 900}, {60, 0}}) {
        FallWorld w;
        w.hub->Energy = energy;
        w.test.SetAxis("Vertical", 1);
        w.Step(5);
        // The push ends before the landing, so no new dive can start in the frames that follow.
        w.test.SetAxis("Vertical", 0);
        w.Land();
        EXPECT_EQ(w.hub->Energy, left) << "from " << energy;
        EXPECT_FALSE(w.dive->Resetter);
        EXPECT_TRUE(w.dive->LookPad->ActiveSelf());
        EXPECT_FALSE(w.dive->BlurryTrails->ActiveSelf());
        Animator& animator = *w.robot->GetComponent<Animator>();
        EXPECT_FLOAT_EQ(animator.GetFloat("JumpDirection"), 0);
        EXPECT_FLOAT_EQ(animator.GetFloat("JumpLandingModifier"), 1);
        w.Step(10);
        EXPECT_EQ(w.hub->Energy, left) << "one landing, one cost";
    }
}

TEST(TouchControls, TheTurntableTurnsBySwipesAndBySelfAndGoesBackWhenOff) {
    PopulationWorld w;
    GameObject& model = w.test.Create("DisplayModel");
    auto& table = model.AddComponent<TrackPadRotation>();
    // Not applied while the component is on: the model still has its identity rotation at the
    // first check, and takes these 30 degrees when the component is switched off.
    table.startRotation = {0, 30, 0};
    // Holds back only the turning by itself; swipes still turn the model.
    table.canRotate = false;
    w.test.SetAxis("Mouse X", 0.1f);  // inside the dead zone
    w.Step(60);
    EXPECT_NEAR(Quat::Angle(model.transform.LocalRotation(), Quat::identity), 0, 1e-3f);
    w.test.SetAxis("Mouse X", 2);
    w.Step(60);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, model.transform.Forward(), Vec3::up), 20, 0.5f)
        << "2 x 10 degrees a second for a second";
    w.test.SetAxis("Mouse X", 0);
    table.canRotate = true;
    w.Step(60);
    // With no swipe the table adds 20 degrees of its own in that second: 20 + 20 = 40.
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, model.transform.Forward(), Vec3::up), 40, 0.5f);
    table.SetEnabled(false);
    EXPECT_NEAR(Quat::Angle(model.transform.LocalRotation(), Quat::Euler(0, 30, 0)), 0, 1e-3f);
}

TEST(TouchControls, APanelHaltsSwipeTurningAndReleasesItOnlyIfAsked) {
    struct Case { bool release; bool haltedAfter; };
    for (auto [release, haltedAfter] : {Case{true, false}, {false, true}}) {
        MovesWorld w;
        GameObject& panel = w.test.Create("Panel");
        // The panel is inactive before the component is added, so the halt begins with
        // SetActive(true), after TPI has been assigned.
        panel.SetActive(false);
        auto& halt = panel.AddComponent<SwipeCameraInputHalt>();
        halt.TPI = w.hub->TPI;
        halt.releaseInputOnDisable = release;
        ThirdPersonInput& input = *w.hub->TPI;
        EXPECT_FALSE(input.haltCameraInput);
        panel.SetActive(true);
        EXPECT_TRUE(input.haltCameraInput);
        panel.SetActive(false);
        // Without releaseInputOnDisable the halt outlives the panel, so other code has to clear
        // it.
        EXPECT_EQ(input.haltCameraInput, haltedAfter) << (release ? "releasing" : "keeping");
    }
}

TEST(TouchControls, TheBigMapHaltsSwipeTurningWhileItIsOpen) {
    MovesWorld w;
    ThirdPersonInput& input = *w.hub->TPI;
    w.hub->MasterUserInterface->SetActive(true);
    // The halt follows within the SetActive call, as no Step runs before the check; closing the
    // map lifts it just as directly.
    w.hub->BigMap->SetActive(true);
    EXPECT_TRUE(input.haltCameraInput);
    w.hub->BigMap->SetActive(false);
    EXPECT_FALSE(input.haltCameraInput);
}
