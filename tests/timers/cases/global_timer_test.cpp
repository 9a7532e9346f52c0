/*
 * Checks the global timer's life across scenes: counting down, pausing, unlocking the secret mode
 * at zero, and restarting after a win. Each test builds its own TimerWorld, which starts in the
 * city with the timer running, and then steps frames or calls the timer's methods as the game's
 * screens would. Several tests set currentGlobalTimer close to zero instead of waiting out the
 * whole length. Scene changes started through the timer take some frames, so the tests step until
 * the new scene is active.
 */
#include <gtest/gtest.h>

#include "frontend/MainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "session/QuorvaneDataManager.h"
#include "tests/timers/cases/TimerWorld.h"
#include "timers/GlobalTimer.h"
#include "timers/OpacitySetter.h"

namespace {
TEST(GlobalTimer, CountdownTextIsMinutesAndSecondsNeverBelowZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped, not rounded: 125.7 s is 2 minutes and 5 whole seconds, and 59.99 s
    // stays at 00:59. There is no hours field, so 3661 s, which is 61 minutes and 1 second, reads
    // 01:01.
    for (auto [seconds, text] : {Case{125.7f, "02:05"}, {60, "01:00"}, {59.99f, "00:59"}, {0.5f, "00:00"},
                                 {3661, "01:01"}, {0, "00:00"}, {-0.3f, "00:00"}, {-75, "00:00"}})
        EXPECT_EQ(CountdownText(seconds), text) << seconds << " s";
}

TEST(GlobalTimer, CountsDownInGameTimeAndStandsStillWhilePaused) {
    TimerWorld w(90);
    EXPECT_EQ(w.timer->maxGlobalTimer, 90);
    EXPECT_TRUE(w.timer->TimerImage->gameObject->ActiveSelf()) << "the city has an anchor: the badge shows";
    w.test.StepSeconds(29.5f);  // half a second short of 01:00, clear of the frames' rounding
    EXPECT_EQ(w.BadgeText(), "01:00");
    w.timer->PauseGame();
    EXPECT_TRUE(w.Shown("SecretModePauseScreen"));
    float left = w.timer->currentGlobalTimer;
    // Had the countdown gone on, these 20 s would have brought it to about 40 s.
    w.test.StepSeconds(20);
    EXPECT_EQ(w.timer->currentGlobalTimer, left);
    EXPECT_EQ(w.BadgeText(), "01:00");
    w.timer->ResumeGame();
    EXPECT_FALSE(w.Shown("SecretModePauseScreen"));
    // About 60.5 s were left at the pause, so 15 s more leave 45.5 s, shown as 00:45.
    w.test.StepSeconds(15);
    EXPECT_EQ(w.BadgeText(), "00:45");
    EXPECT_FALSE(w.timer->isSecretModeUnlocked);
}

// A length of 0 or less (or none in the remote text) would open the mode at once:
// the scene's own length stays.
TEST(GlobalTimer, TheRemoteLengthIsTakenOnlyWhenAboveZero) {
    struct Case {
        int remote;
        float length;
    };
    for (auto [remote, length] : {Case{45, 45}, {0, 600}, {-30, 600}}) {
        // A new world for each case, because the remote length is handed over when the first scene
        // loads.
        TimerWorld w(remote);
        EXPECT_EQ(w.timer->maxGlobalTimer, length) << remote;
        // Long enough for a length of 0 or less to have run out and unlocked the mode.
        w.test.StepSeconds(2);
        EXPECT_FALSE(w.timer->isSecretModeUnlocked) << remote;
        EXPECT_EQ(w.timer->IsTimerStop, false) << remote;
    }
}

TEST(GlobalTimer, ReachingZeroSilencesTheSceneAndShowsTheUnlockScreenOnce) {
    TimerWorld w(90);
    GameObject& kept = GameObject::Create("KeptSound");
    AudioSource& keptSound = kept.AddComponent<AudioSource>();
    // Has a sound outside the current scene, to show that silencing stops at the scene's own
    // objects.
    DontDestroyOnLoad(kept);
    w.timer->currentGlobalTimer = 0.5f;
    w.test.world.Frame(0.8f);  // 0.5 s to -0.3 s in one frame

    EXPECT_EQ(w.BadgeText(), "00:00") << "not a negative time";
    EXPECT_TRUE(w.Shown("ModeUnlockedScreen"));
    EXPECT_FALSE(w.timer->TimerImage->gameObject->ActiveSelf());
    EXPECT_TRUE(w.timer->IsTimerStop);
    EXPECT_TRUE(w.timer->isSecretModeUnlocked);
    ASSERT_TRUE(w.SceneSound());
    EXPECT_FALSE(w.SceneSound()->Enabled()) << "the scene is silenced";
    EXPECT_TRUE(keptSound.Enabled()) << "objects kept across loads are not the scene's";

    float stopped = w.timer->currentGlobalTimer;
    // Hidden by hand, so that a timer showing its screen again on a later frame would be caught.
    w.timer->modeUnlockedScreen->SetActive(false);
    w.test.StepSeconds(3);
    EXPECT_EQ(w.timer->currentGlobalTimer, stopped);
    EXPECT_FALSE(w.Shown("ModeUnlockedScreen")) << "shown once, not again each frame";

    // Asks for the badge outright; the unlocked state has to win over the request.
    w.timer->EnableDisableTimerImage(true);
    EXPECT_FALSE(w.timer->TimerImage->gameObject->ActiveSelf()) << "unlocked: the badge stays hidden";
}

TEST(GlobalTimer, AWonSecretModeRestartsTheCountdownAtTheNextOtherScene) {
    TimerWorld w(90);
    // Less than one frame of 1/60 s, about 0.0167 s, so the next step crosses zero.
    w.timer->currentGlobalTimer = 0.01f;
    w.test.Step();
    ASSERT_TRUE(w.timer->isSecretModeUnlocked);

    w.timer->LoadSecretMode();
    EXPECT_TRUE(w.Shown("SecretModeLoadingScreen"));
    // The load is not immediate; the test allows it up to 60 frames.
    ASSERT_TRUE(w.test.StepUntil([] { return SceneManager::ActiveSceneName() == "SecretMode"; }, 60));
    EXPECT_FALSE(w.Shown("SecretModeLoadingScreen")) << "the screens are reset after the load";
    EXPECT_TRUE(w.test.analytics.Contains("SM_Unlocked_Time"));

    w.timer->SecretModeCompleted();
    EXPECT_TRUE(w.Shown("SecretModeCompletePopUp"));
    EXPECT_FALSE(w.SceneSound()->Enabled());
    EXPECT_TRUE(w.test.analytics.Contains("SM_Boss_Died"));
    // The popup's event comes later than the popup itself: it is absent now and recorded once by
    // 1.1 s.
    EXPECT_FALSE(w.test.analytics.Contains("SM_Complete_Popup"));
    w.test.StepSeconds(1.1f);
    EXPECT_EQ(w.test.analytics.Count("SM_Complete_Popup"), 1);

    w.Load("SecretMode");  // a replay of the secret mode does not reset
    EXPECT_TRUE(w.timer->isSecretModeUnlocked);
    EXPECT_TRUE(w.timer->isSecretModeCompleted);
    EXPECT_TRUE(w.timer->IsTimerStop);

    w.Load("City");
    EXPECT_FALSE(w.timer->isSecretModeUnlocked);
    EXPECT_FALSE(w.timer->isSecretModeCompleted);
    EXPECT_FALSE(w.timer->IsTimerStop);
    EXPECT_EQ(w.timer->currentGlobalTimer, 90);
    EXPECT_TRUE(w.timer->TimerImage->gameObject->ActiveSelf());
    // From 90 s, 9.5 s of counting leave 80.5 s, which is 1 minute and 20 whole seconds.
    w.test.StepSeconds(9.5f);
    EXPECT_EQ(w.BadgeText(), "01:20") << "counting again";
}

TEST(GlobalTimer, LeavingTheSecretModeUnwonKeepsItUnlocked) {
    TimerWorld w(90);
    w.timer->currentGlobalTimer = 0.01f;
    w.test.Step();
    // Entered and left without SecretModeCompleted, so the load of the menu must not reset the
    // timer as it does after a win.
    w.Load("SecretMode");
    w.timer->Home();
    ASSERT_TRUE(w.test.StepUntil([] { return SceneManager::ActiveSceneName() == "MainMenu"; }, 60));
    EXPECT_TRUE(w.timer->isSecretModeUnlocked);
    EXPECT_TRUE(w.timer->IsTimerStop);
}

// The wait runs on real time: the failed and pause screens stop game time.
TEST(GlobalTimer, LoadGamePlayWithTimeLoadsWhileTheGameStandsStill) {
    TimerWorld w(90);
    w.Load("SecretMode");
    w.timer->FailGame();
    EXPECT_TRUE(w.Shown("SecretModeFailedScreen"));
    EXPECT_EQ(Time::timeScale(), 0);
    w.timer->LoadGamePlayWithTime(1);
    // Half of the 1 s wait. The time scale is 0 here, so only unscaled time moves it on.
    w.test.StepSeconds(0.5f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SecretMode") << "not before its time";
    // At most 120 frames, or 2 s, for the rest of the wait and the load.
    ASSERT_TRUE(w.test.StepUntil([] { return SceneManager::ActiveSceneName() == "City"; }, 120));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(w.Shown("SecretModeFailedScreen"));
}

TEST(GlobalTimer, TheMenuFindsTheTimerAndEntersTheSecretModeThroughIt) {
    TimerWorld w(90);
    MainMenu* menu = nullptr;
    // Build holds back awakening until the component is in place; the menu and the timer are
    // linked by the time it returns.
    w.test.Build([&] { menu = &GameObject::Create("Menu").AddComponent<MainMenu>(); });
    EXPECT_EQ(menu->globalTimer.get(), w.timer);
    EXPECT_EQ(w.timer->mainMenu.get(), menu) << "the timer knows its menu";
    // Set directly, in place of running the countdown to zero.
    w.timer->isSecretModeUnlocked = true;
    menu->GoToSecretMode();
    EXPECT_EQ(w.test.analytics.Count("SM_Mode_Selection"), 1);
    EXPECT_TRUE(w.timer->IsLoading);
    ASSERT_TRUE(w.test.StepUntil([] { return SceneManager::ActiveSceneName() == "SecretMode"; }, 60));
}

TEST(GlobalTimer, ASecondTimerDestroysItselfAndTheFirstKeepsCounting) {
    TimerWorld w(90);
    // A Ref turns false once its object is destroyed, which a plain pointer could not report.
    Ref<GameObject> second;
    w.test.Build([&] { second = &GameObject::Create("SecondTimer"); second->AddComponent<GlobalTimer>(); });
    w.test.Step();
    EXPECT_FALSE(second) << "destroyed";
    EXPECT_EQ(GlobalTimer::Instance.get(), w.timer);
    float before = w.timer->currentGlobalTimer;
    w.test.StepSeconds(1);
    // Two timers counting would take off 2 s. The tolerance is a little more than one frame of
    // 1/60 s.
    EXPECT_NEAR(before - w.timer->currentGlobalTimer, 1, 0.02f) << "counted once a frame, not twice";
}

TEST(GlobalTimer, TheBadgeMovesOnlyForTheMainMenusScreens) {
    TimerWorld w(90);
    RectTransform& badge = *w.timer->TimerImage->rectTransform();
    // A copy, so it keeps the first position while the badge moves.
    const Vector2 start = badge.anchoredPosition;
    struct Case {
        const char* scene;
        const char* screen;
        RectTransform* to;  // null: stays
    };
    for (auto [scene, screen, to] : {Case{"City", "MainScreen", nullptr},
                                     {"MainMenu", "Other", nullptr},
                                     {"MainMenu", "SelectionScreen", w.timer->SelectionScreenRect.get()},
                                     {"MainMenu", "MainScreen", w.timer->MainScreenRect.get()}}) {
        // Taken anew for each case, since an earlier case may have moved the badge.
        Vector2 before = badge.anchoredPosition;
        w.timer->SetTimerImageManualluy(scene, screen);
        Vector2 expected = to ? to->anchoredPosition : before;
        EXPECT_EQ(badge.anchoredPosition.x, expected.x) << scene << " " << screen;
        EXPECT_EQ(badge.anchoredPosition.y, expected.y) << scene << " " << screen;
    }
    // If the badge had started at the selection screen's position, that case would pass without
    // any move.
    EXPECT_NE(start.x, w.timer->SelectionScreenRect->anchoredPosition.x) << "the fixture shows a move";
}

TEST(GlobalTimer, APanelWithAnOpacitySetterHidesTheBadgeWhileItShows) {
    TimerWorld w(90);
    GameObject& badge = *w.timer->TimerImage->gameObject;
    GameObject* panel = nullptr;
    w.test.Build([&] { panel = &GameObject::Create("MapPanel"); panel->AddComponent<OpacitySetter>(); });
    EXPECT_FALSE(badge.ActiveSelf());
    // No frame is stepped here: the badge has to follow the panel's activation at once, both ways.
    panel->SetActive(false);
    EXPECT_TRUE(badge.ActiveSelf());
}
}  // namespace
