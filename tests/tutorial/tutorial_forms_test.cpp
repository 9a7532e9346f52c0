/*
 * Checks the tutorial scene's opening state and the five form changes the lesson uses, by calling
 * the hub's methods directly instead of clicking through the lesson. A case loads the scene
 * afresh, gives the source and target forms distinct positions and angles, runs one change and
 * reads the result at once, without stepping a frame. The distinct numbers show which form a value
 * came from. A change has to start from the form that is shown, so the cases show the source first
 * or reach it through earlier changes. The player mode flags are expected to stay as the scene set
 * them.
 */
#include <gtest/gtest.h>

#include "combat/CharacterCombatController.h"
#include "combat/CharacterShootingController.h"
#include "platform/ui/Button.h"
#include "tests/tutorial/TutorialSceneWorld.h"

namespace {

// Brings an angle into the range from 0 up to 360, so that -330 and 30 compare as the same
// heading.
float Yaw(Vector3 euler) {
    return Mathf::Repeat(euler.y, 360);
}

TEST(TutorialScene, OpensOnItsStartWindowWithTheTutorialsGun) {
    TutorialScene t;
    ASSERT_NE(t.hub, nullptr);
    EXPECT_EQ(t.w.world().activeSceneIndex, GameScenes::Tutorial);
    EXPECT_TRUE(t.hub->TutorialActive);
    EXPECT_EQ(t.hub->CurrentGun, 5);
    EXPECT_TRUE(t.hub->TutorialStartWindow->ActiveSelf());
    EXPECT_FALSE(t.hub->TutorialUI->ActiveSelf());
    EXPECT_FALSE(t.hub->UserControlsTutorial->ActiveSelf());
    auto* melee = t.hub->RobotPlayer->GetComponent<CharacterCombatController>();
    ASSERT_NE(melee, nullptr);
    EXPECT_TRUE(melee->isTutorial);
    EXPECT_NE(t.hub->RobotPlayer->GetComponent<CharacterShootingController>(), nullptr);

    // The opening jingle played, the guided tutorial starts by itself.
    ASSERT_TRUE(t.w.test.StepUntil([&] { return !t.hub->TutorialStartWindow->ActiveSelf(); }, 600));
    EXPECT_TRUE(t.hub->TutorialUI->ActiveSelf());
    EXPECT_TRUE(t.hub->UserControlsTutorial->ActiveSelf());
    EXPECT_FALSE(t.hub->TutorialStartWindow->ActiveSelf());
}

TEST(TutorialTransformations, RobotToCarMovesOnlyTheFormTheCameraTheBurstAndTheWeather) {
    TutorialScene t;
    GameManager& hub = *t.hub;
    // The robot's heading of 30 and the car's 5, 200 and 3 are all different, so the car's final
    // angles tell which part was carried over and which was kept.
    hub.RobotPlayer->transform.SetPosition({4, 0, -3});
    hub.RobotPlayer->transform.SetLocalEulerAngles({0, 30, 0});
    hub.CarPlayer->transform.SetLocalEulerAngles({5, 200, 3});
    // Switched on beforehand so that finding these off afterwards is the work of the
    // transformation and not of the scene's starting state.
    hub.Crosshair->SetActive(true);
    hub.RobotTransformationButtons->SetActive(true);
    hub.CarTransformationButtons->SetActive(true);

    hub.TransformRobotToCarTutorial();

    EXPECT_FALSE(hub.RobotPlayer->ActiveSelf());
    EXPECT_FALSE(hub.RobotControls->ActiveSelf());
    EXPECT_FALSE(hub.Crosshair->ActiveSelf());
    EXPECT_TRUE(hub.CarPlayer->ActiveSelf());
    // The robot stood at height 0 and the car appears at 2: the new form is placed 2 units above
    // the old one. The burst is expected at the same point.
    EXPECT_NEAR(Vec3::Distance(hub.CarPlayer->transform.Position(), {4, 2, -3}), 0, 1e-4f);
    const Vector3 e = t.Euler(hub.CarPlayer);
    EXPECT_NEAR(e.x, 5, 1e-3f) << "its own tilt";
    EXPECT_NEAR(Yaw(e), 30, 1e-3f) << "the robot's heading";
    EXPECT_NEAR(e.z, 3, 1e-3f) << "its own roll";
    EXPECT_TRUE(hub.CarCamera->ActiveSelf());
    EXPECT_FALSE(hub.RobotCamera->ActiveSelf());
    EXPECT_TRUE(hub.TransformationParticles->ActiveSelf());
    EXPECT_NEAR(Vec3::Distance(hub.TransformationParticles->transform.Position(), {4, 2, -3}), 0, 1e-4f);
    EXPECT_EQ(hub.RainEffects->transform.Parent(), &hub.CarPlayer->transform);
    EXPECT_FALSE(hub.RobotTransformationButtons->ActiveSelf());
    EXPECT_FALSE(hub.CarTransformationButtons->ActiveSelf());

    // What the lesson keeps for itself.
    EXPECT_FALSE(hub.CarControls->ActiveSelf()) << "the car's controls wait for their step";
    // The car is shown, yet the mode flags and the active player still say robot. Code that reads
    // them during the lesson cannot tell the shown form from them.
    EXPECT_TRUE(hub.PlayerRobotMode);
    EXPECT_FALSE(hub.PlayerCarMode);
    EXPECT_EQ(hub.ActivePlayer.get(), hub.RobotPlayer.get());

    // Just over the burst's 1 s, with a little to spare for the frame in which it is switched off.
    t.w.StepSeconds(1.05f);
    EXPECT_FALSE(hub.TransformationParticles->ActiveSelf()) << "the burst goes after 1 s";
}

TEST(TutorialTransformations, EachVariantTurnsHidesAndCarriesAsItsRowSays) {
    // Where the target's angles come from. SourceHeading takes the source's yaw and keeps the
    // target's own tilt and roll, FlatWorldHeading takes the yaw and levels the rest, and
    // Unchanged leaves the target as it was.
    enum class Turn { SourceHeading, FlatWorldHeading, Unchanged };
    // A row names the method, the forms and the button sets through pointers to members, so one
    // table can be applied to the new hub that every case loads.
    struct Case {
        const char* name;
        void (GameManager::*run)();
        Ref<GameObject> GameManager::*from;
        Ref<GameObject> GameManager::*to;
        Turn turn;
        bool crosshairHidden;
        bool rainMoves;
        std::vector<Ref<GameObject> GameManager::*> buttonsHidden;
    };
    using G = GameManager;
    // The rows differ on purpose. For example, both ways into the flying car take the source's
    // yaw, but from the car it is levelled and brings the rain along, while from the tiger it
    // keeps its tilt and leaves the rain.
    const Case cases[] = {
        {"RobotToCar",
         &G::TransformRobotToCarTutorial,
         &G::RobotPlayer,
         &G::CarPlayer,
         Turn::SourceHeading,
         true,
         true,
         {&G::CarTransformationButtons, &G::RobotTransformationButtons}},
        {"CarToFlyingCar",
         &G::TransformCarToFlyingCarTutorial,
         &G::CarPlayer,
         &G::FlyingCarPlayer,
         Turn::FlatWorldHeading,
         false,
         true,
         {&G::CarTransformationButtons}},
        {"CarToTiger",
         &G::TransformCarToTigerTutorial,
         &G::CarPlayer,
         &G::TigerPlayer,
         Turn::SourceHeading,
         false,
         false,
         {&G::CarTransformationButtons}},
        {"TigerToFlyingCar",
         &G::TransformTigerToFlyingCarTutorial,
         &G::TigerPlayer,
         &G::FlyingCarPlayer,
         Turn::SourceHeading,
         true,
         false,
         {}},
        {"FlyingCarToRobot",
         &G::TransformFlyingCarToRobotTutorial,
         &G::FlyingCarPlayer,
         &G::RobotPlayer,
         Turn::Unchanged,
         false,
         false,
         {&G::RobotTransformationButtons}},
    };
    for (const Case& c : cases) {
        TutorialScene t;
        GameManager& hub = *t.hub;
        GameObject& source = *(hub.*c.from);
        GameObject& target = *(hub.*c.to);
        // Hidden before the source is shown, and in that order: in the first row the source is the
        // robot itself and must end up on.
        hub.RobotPlayer->SetActive(false);
        source.SetActive(true);
        source.transform.SetPosition({-5, 1, 8});
        source.transform.SetLocalEulerAngles({10, 70, 0});  // a tilted source: its world heading is still 70
        // Different from the source in all three angles, so 4, 250 and 2 surviving or not shows
        // which rule was applied.
        target.transform.SetLocalEulerAngles({4, 250, 2});
        hub.Crosshair->SetActive(true);
        // All four sets start on, so the loop at the end can prove both that the listed ones were
        // hidden and that the others were left alone.
        for (auto buttons : {&G::RobotTransformationButtons, &G::CarTransformationButtons,
                             &G::FlyingCarTransformationButtons, &G::TigerTransformationButtons})
            (hub.*buttons)->SetActive(true);
        // Remembered before the change, for the rows where the rain must stay with its old parent.
        Transform* rainParent = hub.RainEffects->transform.Parent();

        (hub.*c.run)();

        EXPECT_FALSE(source.ActiveSelf()) << c.name;
        EXPECT_TRUE(target.ActiveSelf()) << c.name;
        // The source stood at height 1, so the target belongs at 1 + 2 = 3, with x and z the same.
        EXPECT_NEAR(Vec3::Distance(target.transform.Position(), {-5, 3, 8}), 0, 1e-4f) << c.name;
        const Vector3 e = t.Euler(hub.*c.to);
        switch (c.turn) {
            case Turn::SourceHeading:
                EXPECT_NEAR(e.x, 4, 1e-3f) << c.name;
                EXPECT_NEAR(Yaw(e), 70, 1e-3f) << c.name;
                EXPECT_NEAR(e.z, 2, 1e-3f) << c.name;
                break;
            case Turn::FlatWorldHeading:
                // Compared as a difference of angles because a level form may report 359.9999
                // instead of 0, which a plain comparison would reject.
                EXPECT_NEAR(Mathf::DeltaAngle(e.x, 0), 0, 1e-3f) << c.name;
                EXPECT_NEAR(Yaw(e), 70, 1e-3f) << c.name;
                EXPECT_NEAR(Mathf::DeltaAngle(e.z, 0), 0, 1e-3f) << c.name;
                break;
            case Turn::Unchanged:
                EXPECT_NEAR(e.x, 4, 1e-3f) << c.name;
                EXPECT_NEAR(Yaw(e), 250, 1e-3f) << c.name;
                break;
        }
        EXPECT_EQ(!hub.Crosshair->ActiveSelf(), c.crosshairHidden) << c.name;
        // The weather rides with the robot from the start; a row that does not carry it leaves it there.
        EXPECT_EQ(hub.RainEffects->transform.Parent(), c.rainMoves ? &target.transform : rainParent)
            << c.name;
        for (auto buttons : {&G::RobotTransformationButtons, &G::CarTransformationButtons,
                             &G::FlyingCarTransformationButtons, &G::TigerTransformationButtons}) {
            // Pointers to members compare equal when they name the same member, so the row's list
            // can be searched for the set at hand.
            bool hidden =
                std::find(c.buttonsHidden.begin(), c.buttonsHidden.end(), buttons) != c.buttonsHidden.end();
            EXPECT_EQ((hub.*buttons)->ActiveSelf(), !hidden) << c.name << " " << (hub.*buttons)->name;
        }
        EXPECT_TRUE(hub.PlayerRobotMode) << c.name << ": the flags are the lesson's";
        EXPECT_FALSE(hub.PlayerCarMode || hub.PlayerFlightMode || hub.PlayerTigerMode) << c.name;
    }
}

// Covers what the table leaves out of the return to the robot: the active player, the cameras and
// a crosshair that depends on the gun.
TEST(TutorialTransformations, BackToTheRobotMakesItActiveAndShowsTheCrosshairOnlyWithAGun) {
    struct Case {
        int gun;
        bool crosshair;
    };
    for (auto [gun, crosshair] : {Case{0, false}, {5, true}}) {
        TutorialScene t;
        GameManager& hub = *t.hub;
        // Gets to the flying car through real changes, so that it is the shown form when the
        // return is asked for.
        hub.TransformRobotToCarTutorial();
        hub.TransformCarToFlyingCarTutorial();
        hub.CurrentGun = gun;
        // Pointed at another form first, so that finding the robot afterwards proves the method
        // set it.
        hub.ActivePlayer = hub.FlyingCarPlayer;
        hub.TransformFlyingCarToRobotTutorial();
        EXPECT_EQ(hub.ActivePlayer.get(), hub.RobotPlayer.get()) << "gun " << gun;
        EXPECT_EQ(hub.Crosshair->ActiveSelf(), crosshair) << "gun " << gun;
        EXPECT_TRUE(hub.RobotCamera->ActiveSelf()) << "gun " << gun;
        EXPECT_FALSE(hub.FlyingCarCamera->ActiveSelf()) << "gun " << gun;
        // Fails only if the robot's controls are switched on while the set of all controls is off.
        EXPECT_FALSE(hub.RobotControls->ActiveSelf() && !hub.AllControls->ActiveSelf())
            << "gun " << gun << ": the robot's controls are the lesson's to show";
    }
}
}  // namespace
