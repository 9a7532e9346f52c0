// What the transformations tell the rest of the game: the enemies, the map,
// the target indicator, the random point, the weather, the crosshair and the
// time scale; and a scene without the form asked for.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/packages/minimap/MinimapView.h"
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"
#include "platform/packages/targetindicator/OffScreenIndicator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// Follows the drones through two flights. The spawner records each call it gets, false for parked
// and true for released, so the list shows both how often and in what order the hub told it.
// Creature targets are recorded the same way, and the first entry is there from the start.
TEST(FlyingTransformations, TheFlyingCarRisesThirtyUnitsAtTheRobotsHeadingAndTheDronesPauseUntilItLands) {
    FormsWorld f;
    GameObject& robot = f.Object(Robot);
    robot.transform.SetEulerAngles({0, 135, 0});
    Vector3 at = robot.transform.Position();
    f.Call("TransformRobotToFlyingCar");
    GameObject& flyer = f.Object(FlyingCar);
    EXPECT_NEAR(Vec3::Distance(flyer.transform.Position(), at + Vector3(0, 30, 0)), 0, 1e-4f);
    EXPECT_NEAR(flyer.transform.EulerAngles().y, 135, 0.01f);
    EXPECT_EQ(f.spawner->calls, std::vector<bool>{false}) << "the ground drones are parked";
    EXPECT_EQ(f.creature->targets, std::vector<std::string>{"RobotPlayer"}) << "no creature notification";
    // Taking off from the robot leaves the point under the robot, unlike the tiger's take-off in
    // the next test, which carries it along.
    EXPECT_EQ(f.hub->RandomPoint->transform().Parent(), &robot.transform) << "the random point stays behind";

    f.StepSeconds(2);
    // Cleared by hand, so that finding it true after the landing can only be the transformation's
    // doing.
    f.hub->MapNavigationActive = false;
    f.Call("TransformFlyingCarToCar");
    EXPECT_EQ(f.spawner->calls, (std::vector<bool>{false, true})) << "released on landing";
    EXPECT_TRUE(f.hub->MapNavigationActive) << "the road path is back";
    EXPECT_EQ(f.creature->targets, std::vector<std::string>{"RobotPlayer"}) << "still no notification";

    f.StepSeconds(2);
    f.Call("TransformCarToFlyingCar");
    f.StepSeconds(2);
    f.hub->MapNavigationActive = false;
    f.Call("TransformFlyingCarToRobot");
    // Two take-offs and two landings give false, true, false, true. A repeated call for the same
    // state would show up as an extra entry.
    EXPECT_EQ(f.spawner->calls, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(f.hub->MapNavigationActive);
}

TEST(FlyingTransformations, TheTigerTakesOffOnlyTwoUnitsUpAndLeavesTheDronesAlone) {
    FormsWorld f;
    f.Become(Tiger);
    // Drops whatever getting into tiger form recorded, so that an empty list later speaks for the
    // take-off and the landing alone.
    f.spawner->calls.clear();
    Vector3 at = f.Object(Tiger).transform.Position();
    f.Call("TransformTigerToFlyingCar");
    EXPECT_NEAR(Vec3::Distance(f.Object(FlyingCar).transform.Position(), at + Vector3(0, 2, 0)), 0, 1e-4f);
    EXPECT_TRUE(f.spawner->calls.empty());
    EXPECT_EQ(f.creature->targets.back(), "FlyingCarPlayer") << "the creatures are told of this one";
    EXPECT_EQ(f.hub->RandomPoint->transform().Parent(), &f.Object(FlyingCar).transform);

    f.StepSeconds(1.2f);
    f.Call("TransformFlyingCarToTiger");
    EXPECT_TRUE(f.spawner->calls.empty()) << "the drones stay as they were";
}

// The rows form one chain, robot to car to tiger to robot to bike, each starting in the form the
// one before it reached. They can't be reordered or dropped singly without breaking the next.
TEST(Transformations, CreatureEnemiesAndTheRandomPointFollowTheNewForm) {
    FormsWorld f;
    EXPECT_EQ(f.creature->targets, std::vector<std::string>{"RobotPlayer"}) << "aimed at the robot when enabled";
    for (auto [op, to] : {std::pair{"TransformRobotToCar", Car}, {"TransformCarToTiger", Tiger},
                          {"TransformTigerToRobot", Robot}, {"TransformRobotToBike", Bike}}) {
        f.Call(op);
        EXPECT_EQ(f.creature->targets.back(), f.Object(to).name) << op;
        EXPECT_EQ(f.hub->RandomPoint->transform().Parent(), &f.Object(to).transform) << op;
        // Compared exactly: the point sits right on the new form's origin, not merely under it in
        // the hierarchy.
        EXPECT_EQ(f.hub->RandomPoint->transform().Position(), f.Object(to).transform.Position()) << op;
        // Lets the burst and the buttons that follow a transformation after 1 s run their course
        // before the next one starts.
        f.StepSeconds(1.2f);
    }
}

// The hub has to find the Camera component itself, which sits on a child of the form's camera
// object for some forms and on the object itself for the flying car. Map and indicator must both
// be given the one that really renders.
TEST(Transformations, TheMapAndTheTargetIndicatorLookThroughTheNewFormsCamera) {
    struct Case {
        const char* operation;
        Form to;
        bool cameraOnChild;  // the Camera on a child of the camera object, or on it
    };
    for (auto [op, to, onChild] : {Case{"TransformRobotToCar", Car, true}, Case{"TransformRobotToFlyingCar", FlyingCar, false},
                                   Case{"TransformRobotToTiger", Tiger, true}, Case{"TransformRobotToRickshaw", Rickshaw, true}}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        // The big map is opened first, or the check that the transformation returns to the minimap
        // would pass by default.
        f.hub->MapUI->SwitchBigMap(true);
        f.Call(op);
        GameObject& cameraObject = *f.Parts(to).camera;
        // The search includes the object itself as well as its children, so one call serves both
        // arrangements; the comparison with onChild then confirms which one the form has.
        Camera* view = cameraObject.GetComponentInChildren<Camera>();
        ASSERT_TRUE(view) << op;
        EXPECT_EQ(view->gameObject != &cameraObject, onChild) << op;
        EXPECT_EQ(f.hub->MapUI->player.get(), &f.Object(to)) << op;
        EXPECT_EQ(f.hub->MapUI->playerCamera.get(), view->gameObject) << op;
        EXPECT_FALSE(f.hub->MapUI->bigMapShown) << op << ": the minimap is shown again";
        EXPECT_EQ(f.hub->TargetIndicator->targetCamera.get(), view) << op;
    }
}

// Parent and position are both checked, as attaching the rain to the tiger would not by itself
// bring it to the tiger's place. It must also be active all the way up, which a hidden parent
// would prevent.
TEST(Transformations, TheWeatherRidesAlongWithTheNewForm) {
    FormsWorld f;
    f.Call("TransformRobotToTiger");
    GameObject& tiger = f.Object(Tiger);
    ASSERT_TRUE(f.hub->RainEffects);
    EXPECT_EQ(f.hub->RainEffects->transform.Parent(), &tiger.transform);
    EXPECT_EQ(f.hub->RainEffects->transform.Position(), tiger.transform.Position());
    EXPECT_TRUE(f.hub->RainEffects->ActiveInHierarchy());
}

// Turning from the tiger into the robot shows the crosshair whatever the gun. From the other forms
// it shows only with a gun other than 0. Leaving the robot, turning into the tiger, or going from
// tiger to car hides it, and going between car and flying car leaves it alone.
TEST(Transformations, CrosshairRules) {
    struct Case {
        Form from;
        int gun;
        bool shownBefore;
        const char* operation;
        bool shownAfter;
    };
    for (auto [from, gun, before, op, after] : {
             Case{Tiger, 0, false, "TransformTigerToRobot", true},  // always, whatever the gun
             Case{Tiger, 3, false, "TransformTigerToRobot", true},
             Case{Car, 0, false, "TransformCarToRobot", false},
             Case{Car, 2, false, "TransformCarToRobot", true},
             Case{FlyingCar, 0, false, "TransformFlyingCarToRobot", false},
             Case{FlyingCar, 4, false, "TransformFlyingCarToRobot", true},
             Case{Bike, 1, false, "TransformBikeToRobot", true},
             Case{Rickshaw, 0, false, "TransformRickshawToRobot", false},
             Case{Robot, 2, true, "TransformRobotToCar", false},
             Case{Robot, 2, true, "TransformRobotToTiger", false},
             Case{Car, 2, true, "TransformCarToFlyingCar", true},  // left as it was
             Case{FlyingCar, 2, true, "TransformFlyingCarToCar", true},
             Case{FlyingCar, 2, true, "TransformFlyingCarToTiger", false},
             Case{Tiger, 2, true, "TransformTigerToCar", false},
         }) {
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(from);
        // Gun and crosshair are set after reaching the starting form, since the transformations on
        // the way there may switch the crosshair themselves.
        f.hub->CurrentGun = gun;
        f.hub->Crosshair->SetActive(before);
        f.Call(op);
        EXPECT_EQ(f.hub->Crosshair->ActiveSelf(), after) << op << " with gun " << gun;
    }
}

TEST(Transformations, ATransformationInAPauseSetsTimeRunningAgain) {
    for (const char* op : {"TransformRobotToCar", "TransformRobotToFlyingCar", "TransformRobotToBike"}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        Time::SetTimeScale(0);
        f.Call(op);
        // Read straight after the call with no step between, so the transformation itself must
        // restart time and not something that follows later.
        EXPECT_EQ(Time::timeScale(), 1) << op;
    }
    FormsWorld f({.bikeCutscenePlayed = true});
    f.Become(Bike);
    // The pause comes after mounting, because mounting sets time running and would undo it.
    Time::SetTimeScale(0);
    f.Call("TransformBikeToRobot");
    EXPECT_EQ(Time::timeScale(), 1) << "getting off too";
}

// The frozen state outlives the change to the tiger and is lifted only when the car comes back.
// The body pointer holds throughout, as the car is hidden and not destroyed.
TEST(Transformations, LeavingAFrozenCarForTheTigerAndComingBackReleasesIt) {
    FormsWorld f;
    f.Become(Car);
    f.hub->EnableVehicleKinematic(true);  // a call froze it
    auto* body = f.Object(Car).GetComponent<Rigidbody>();
    ASSERT_TRUE(body->isKinematic);
    f.Call("TransformCarToTiger");
    EXPECT_TRUE(body->isKinematic) << "in tiger form the release does nothing";
    f.StepSeconds(1.2f);
    f.Call("TransformTigerToCar");
    EXPECT_FALSE(body->isKinematic) << "the car comes back free to drive";
}

// Only the hub's reference is cleared. The request must be refused before anything is touched: the
// robot stays shown and active, its flag stays set and no event is sent, so the player is never
// left between two forms.
TEST(Transformations, AFormMissingFromTheSceneIsALogLineAndNothingChanges) {
    FormsWorld f;
    f.hub->TigerPlayer = nullptr;
    f.Call("TransformRobotToTiger");
    EXPECT_TRUE(f.w.log.Contains("GameManager: no TigerPlayer in the scene; the transformation is skipped"));
    EXPECT_TRUE(f.Object(Robot).ActiveSelf());
    EXPECT_TRUE(f.hub->PlayerRobotMode);
    EXPECT_EQ(f.hub->ActivePlayer.get(), &f.Object(Robot));
    EXPECT_FALSE(f.w.analytics.Contains("TransformToTigerFromRobot"));
}

}  // namespace
