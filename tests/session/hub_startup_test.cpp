/*
 * Checks how a GameManager hub comes up, from construction through its first frame to the moment
 * the master user interface opens. Saved preferences and remote values go in before BuildHub,
 * because the hub takes them over while it is being built. Step then runs frames of a sixtieth of
 * a second, which start the session, the fly-through and the popup. The tests read the hub's
 * public fields and scene objects, the saved preferences and the analytics log, and each test
 * makes its own SessionWorld.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "quests/QuestData.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "session/PrefKeys.h"
#include "tests/session/SessionWorld.h"

namespace {
TEST(HubStartUp, TutorialSceneLoadsNoValuesAndRunsNoChecks) {
    SessionWorld w;
    // Stored values that are not zero give the zeros below their meaning: a hub that read the
    // store here would show 250 and 40.
    PlayerPrefs::SetInt(PrefKeys::Coins, 250);
    PlayerPrefs::SetInt(PrefKeys::XP, 40);
    GameManager& hub = w.BuildHub({.tutorialActive = true});
    w.Step();
    EXPECT_EQ(hub.Health, 0);
    EXPECT_EQ(hub.Energy, 0);
    EXPECT_EQ(hub.Coins, 0);
    EXPECT_EQ(hub.XP, 0);
    EXPECT_FALSE(hub.CurrentQuestData) << "the quest data stays empty";
    EXPECT_EQ(hub.CurrentGun, 5) << "the tutorial's gun";
    EXPECT_FALSE(w.analytics.Contains("Gameplay"));
    EXPECT_TRUE(hub.PlayerRobotMode);

    // Ten seconds are 600 frames, far more than the 90 the hurt timer is set to, so an untouched
    // 90 shows that no countdown runs in this scene.
    hub.ActivateHurtScreen();
    w.StepSeconds(10);
    EXPECT_TRUE(hub.HurtScreen->ActiveSelf()) << "no per-frame check hides the hurt flash";
    EXPECT_EQ(hub.HurtScreenTimer, 90);
    EXPECT_FLOAT_EQ(hub.AnalyticsTime, 60) << "nor counts play time";
}

TEST(HubStartUp, CitySessionTakesSavedAndRemoteValues) {
    SessionWorld w;
    PlayerPrefs::SetInt(PrefKeys::Coins, 1250);
    PlayerPrefs::SetInt(PrefKeys::XP, 77);
    PlayerPrefs::SetInt(PrefKeys::CurrentQuest, 1);
    PlayerPrefs::SetInt(PrefKeys::SelectedRobot, 2);
    PlayerPrefs::SetInt(PrefKeys::SelectedCar, 3);
    ServerGameData remote = HubOptions::DefaultRemoteData();
    remote.PlayerHealth = 400;
    remote.FirstCallTime = 25;
    remote.SecondCallTime = 45;
    GameManager& hub = w.BuildHub({.remote = remote});

    // No Step comes before these checks, so everything below must be in place when BuildHub
    // returns. A unit is the share of the bar for one point: 1/400 for 400 health, 1/1000 for 1000
    // energy.
    EXPECT_EQ(hub.Health, 400);
    EXPECT_FLOAT_EQ(hub.HealthUnit, 1.0f / 400);
    EXPECT_EQ(hub.Energy, 1000);
    EXPECT_FLOAT_EQ(hub.EnergyUnit, 0.001f);
    EXPECT_EQ(hub.Coins, 1250);
    EXPECT_EQ(hub.CoinsText->text, "1250");
    EXPECT_EQ(hub.XpText->text, "77");
    // The quest index counts from zero, so the saved 1 picks Quest2, the last of the two.
    EXPECT_EQ(hub.CurrentQuest, 1);
    EXPECT_EQ(hub.CurrentQuestData->gameObject->name, "Quest2");
    EXPECT_EQ(hub.TotalNumberOfQuests, 2);
    EXPECT_FLOAT_EQ(hub.CallScreenTimeFirstTime, 25);
    EXPECT_FLOAT_EQ(hub.CallScreenTime, 45);
    EXPECT_FLOAT_EQ(hub._CallScreenTimeDefault, 45);
    // This is the value the timer has at start; ActivateHurtScreen sets it to 90 instead.
    EXPECT_EQ(hub.HurtScreenTimer, 120);
    EXPECT_EQ(hub.RobotBodyMaterial->GetTexture("_DetailAlbedoMap"), "RobotBody2");
    EXPECT_EQ(hub.RobotHeadMaterial->GetTexture("_EmissionMap"), "RobotHead2");
    EXPECT_EQ(hub.CarBodyMaterial->mainTexture(), "CarBody3") << "one key serves the car";
    EXPECT_EQ(hub.FlyingTailMaterial->GetTexture("_EmissionMap"), "FlyingTail3") << "and the flying car";
}

TEST(HubStartUp, CreationRegistersTheNewestHubAtTimeScaleOne) {
    SessionWorld w;
    // Starts from a stopped clock, the state a failed screen leaves behind, so the 1 below must
    // come from building the hub.
    Time::SetTimeScale(0);
    GameManager& first = w.BuildHub();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameManager::Instance.get(), &first);
    GameManager& second = w.BuildHub();
    EXPECT_EQ(GameManager::Instance.get(), &second) << "a new hub replaces the previous one";
}

TEST(HubStartUp, FirstFrameStartsTheSession) {
    SessionWorld w;
    GameManager& hub = w.BuildHub({.withRobot = true});
    // The volume is moved off 1 so that the check below proves the first frame restores it; a
    // death leaves it at 0.
    AudioListener::SetVolume(0.3f);
    hub.Crosshair->SetActive(true);  // as a scene might leave it: the start-up's bare fists hide it
    w.Step();
    EXPECT_TRUE(w.analytics.Contains("Gameplay"));
    EXPECT_EQ(hub.CurrentGun, 0);
    EXPECT_FALSE(hub.Crosshair->ActiveSelf()) << "no gun, no crosshair";
    EXPECT_TRUE(hub.PlayerRobotMode);
    EXPECT_EQ(RenderSettings::Current().skybox, hub.SkyboxMaterial[0]);
    EXPECT_TRUE(hub.Light->ActiveSelf());
    EXPECT_EQ(hub.RainEffects->transform.Parent(), &hub.RobotPlayer->transform) << "the weather rides along";
    EXPECT_EQ(hub.RainEffects->transform.Position(), hub.RobotPlayer->transform.Position());
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(hub.Road->mainTexture(), "RoadDry");
    EXPECT_EQ(w.SavedInt(PrefKeys::Skyboxinform), 1) << "written and saved at once";
}

// First visit: the fly-through plays, 5 s after it ends the popup shows, and
// when its sound has played the master user interface opens. Later visits:
// the popup at once.
TEST(HubStartUp, FirstAndLaterVisitsReachTheMasterUserInterface) {
    struct Case {
        int firstRunKey;
        bool flyThrough;
    };
    for (auto [firstRunKey, flyThrough] : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE("GamePlayFirstRun " + std::to_string(firstRunKey));
        SessionWorld w;
        PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, firstRunKey);
        GameManager& hub = w.BuildHub({.withRobot = true});
        w.Step();
        EXPECT_EQ(hub.InteractableTutorialPlaying, flyThrough);
        EXPECT_EQ(hub.InteractableTutorialObject->ActiveSelf(), flyThrough);
        // Demands the hold right after the first frame of a later visit; on a first visit the hold
        // is checked once the shots have ended.
        EXPECT_TRUE(hub.TPI->haltCameraInput || flyThrough) << "the camera is held until the master UI";

        // Stays 0 for a later visit: the popup shows in the first frame, at about 0.017 s, which
        // lies within the tolerance of 0.05 s.
        float popupAt = 0;
        if (flyThrough) {
            // Three shots: 1 s + 3.5 s + 2 s, then (2 s + 3.5 s + 2 s) and (2 s + 3 s + 2 s).
            ASSERT_TRUE(w.StepUntil([&] { return !hub.InteractableTutorialPlaying; }, 60 * 30));
            // The shots take 6.5 s, 7.5 s and 7 s, 21 s together. The tolerance of 0.12 s is about
            // seven frames, which leaves room for waits that end on a frame boundary.
            EXPECT_NEAR(Time::time(), 21.0f, 0.12f);
            // The counter is 0 during the first shot, so 2 stands for the third.
            EXPECT_EQ(hub.InteractableWindowCounter, 2);
            EXPECT_TRUE(hub.TPI->haltCameraInput);
            EXPECT_FALSE(hub.InteractableTutorialObject->ActiveSelf());
            EXPECT_FALSE(hub.GameStartPopup->ActiveSelf()) << "the popup waits 5 s on a first visit";
            // Measured from the frame in which the fly-through really ended, so its rounding does
            // not eat into the popup's tighter tolerance.
            popupAt = Time::time() + 5;
        }
        ASSERT_TRUE(w.StepUntil([&] { return hub.GameStartPopup->ActiveSelf(); }, 60 * 10));
        EXPECT_NEAR(Time::time(), popupAt, 0.05f);
        EXPECT_FALSE(hub.MasterUserInterface->ActiveSelf());
        EXPECT_FALSE(hub.BotsSpawner->ActiveSelf());
        ASSERT_TRUE(w.StepUntil([&] { return hub.MasterUserInterface->ActiveSelf(); }, 60 * 10));
        EXPECT_NEAR(Time::time(), popupAt + hub.GameStartPopupClip->length(), 0.05f);
        EXPECT_FALSE(hub.GameStartPopup->ActiveSelf());
        EXPECT_TRUE(hub.BotsSpawner->ActiveSelf()) << "the population starts with the master UI";
        EXPECT_FALSE(hub.TPI->haltCameraInput) << "swipes turn the camera again";
        // A first visit has turned the stored 0 into 1 by now, which makes the next start a later
        // visit.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::GamePlayFirstRun), 1);
    }
}

TEST(HubStartUp, SkippingTheFlyThroughEndsItAtOnce) {
    SessionWorld w;
    GameManager& hub = w.BuildHub({.withRobot = true});
    // Two seconds fall inside the first shot of 6.5 s, so the counter still stands at 0 when the
    // skip comes.
    w.StepSeconds(2);
    ASSERT_TRUE(hub.InteractableTutorialPlaying);
    hub.SkipInteractableTutorial();
    EXPECT_FALSE(hub.InteractableTutorialPlaying);
    // Longer than the whole fly-through of 21 s, so a wait that survived the skip would have moved
    // the counter by the end.
    w.StepSeconds(30);
    EXPECT_EQ(hub.InteractableWindowCounter, 0) << "no later shot follows a skip";
    EXPECT_TRUE(hub.MasterUserInterface->ActiveSelf());
    EXPECT_EQ(hub.RobotCamera->GetComponent<Camera>()->farClipPlane, 1000);
}

// While the fly-through plays, the hub holds the call and wanted-level
// countdowns; the play-time counter runs on.
TEST(HubStartUp, TheFlyThroughHoldsTheCountdownsButNotThePlayTime) {
    SessionWorld w;
    GameManager& hub = w.OpenLaterVisit();
    hub.CallScreenFirstTimeActive = true;
    hub.ShowIncomingQuestTime = true;
    // Both countdowns start far above the two seconds simulated here, so neither runs out during
    // the test.
    hub.CallScreenTimeFirstTime = 100;
    hub.WantedLevelScale = 1;
    hub.CoolDownTime = 50;
    hub.AnalyticsTime = 30;  // no minute ends on the way
    struct Case { bool flyThrough; float countdownsAfter; };
    // Expected values carry over between the cases, so their order matters: the fly-through second
    // leaves 100 and 50, the play second gives 99 and 49, while play time goes from 30 to 29 to
    // 28.
    float calls = 100, wanted = 50;
    for (auto [flyThrough, countdownsAfter] : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(flyThrough ? "fly-through" : "play");
        hub.InteractableTutorialPlaying = flyThrough;
        const float playTime = hub.AnalyticsTime;
        w.Step(60);  // one second
        calls -= countdownsAfter;
        wanted -= countdownsAfter;
        EXPECT_NEAR(hub.CallScreenTimeFirstTime, calls, 0.01f);
        EXPECT_NEAR(hub.CoolDownTime, wanted, 0.01f);
        EXPECT_NEAR(playTime - hub.AnalyticsTime, 1.0f, 0.01f) << "play time counts either way";
    }
}
}  // namespace
