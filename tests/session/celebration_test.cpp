/*
 * Runs the hub's power-up coroutine in simulated time and samples the scene just before and just
 * after the moments when its steps fall due. The fixture opens a later visit, and RunTo measures
 * each checkpoint from one recorded start, so rounding to whole frames does not add up over the
 * 27.5 seconds. Checkpoints have to come in rising order, because a target already passed runs no
 * frames back.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"
#include "tests/session/SessionWorld.h"

namespace {
struct Celebrations : ::testing::Test {
    SessionWorld w;
    GameManager* hub = nullptr;
    void SetUp() override {
        hub = &w.OpenLaterVisit();
        ASSERT_TRUE(hub->MasterUserInterface->ActiveSelf());
    }
    // Runs to `seconds` after the power-up started at `start`.
    void RunTo(double start, float seconds) {
        // The margin of 1e-4 s accepts a frame that lands a rounding error short of the target.
        w.StepUntil([&] { return Time::timeAsDouble() >= start + seconds - 1e-4; }, 60 * 60);
    }
};

TEST_F(Celebrations, RobotPowerUpRunsItsSequenceAndGivesTheControlsBackAfter27AndAHalfSeconds) {
    GameObject& button = GameObject::Create("QuestButton");
    // Switched off first, so that finding it active after 27.5 s proves the sequence enabled the
    // listed buttons.
    button.SetActive(false);
    hub->ButtonsToDisableEnableDuringQuest.push_back(&button);
    double start = Time::timeAsDouble();
    hub->StartCoroutine(hub->ShowPlayerPowerUp());
    Animator& robot = *hub->RobotPlayer->GetComponent<Animator>();

    RunTo(start, 2.4f);
    EXPECT_TRUE(hub->RobotControls->ActiveSelf());
    RunTo(start, 2.6f);
    EXPECT_FALSE(hub->RobotControls->ActiveSelf());
    EXPECT_TRUE(hub->PowerUpWindow->ActiveSelf());

    RunTo(start, 7.6f);
    EXPECT_FALSE(hub->PowerUpWindow->ActiveSelf());
    EXPECT_TRUE(hub->RobotFrontCam->ActiveSelf());
    EXPECT_FALSE(hub->RobotCamera->ActiveSelf());
    EXPECT_TRUE(hub->confetti3->ActiveSelf());
    EXPECT_TRUE(hub->Audiance->ActiveSelf());
    EXPECT_TRUE(robot.GetBool("Dance"));

    RunTo(start, 15.6f);
    EXPECT_TRUE(hub->Congratulation->ActiveSelf());
    RunTo(start, 27.4f);
    EXPECT_FALSE(hub->RobotControls->ActiveSelf()) << "no controls until 27.5 s";
    RunTo(start, 27.6f);
    EXPECT_FALSE(hub->Congratulation->ActiveSelf());
    EXPECT_TRUE(hub->RobotControls->ActiveSelf());
    EXPECT_TRUE(hub->PowerUpParticle->ActiveSelf());
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(hub->RobotFrontCam->ActiveSelf()) << "the celebration ends with it";
    EXPECT_TRUE(hub->RobotCamera->ActiveSelf());
    EXPECT_FALSE(hub->confetti1->ActiveSelf());
    EXPECT_FALSE(robot.GetBool("Dance"));
}

}  // namespace
