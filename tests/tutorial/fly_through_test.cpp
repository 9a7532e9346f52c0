/*
 * Plays the hub's opening camera shots against game time and checks what is shown, heard and saved
 * at chosen moments. The fixture builds the hub, runs the frame in which it starts and takes that
 * moment as zero. Tests then step to absolute times counted from there, so they have to ask for
 * them in rising order. A first run goes from the shots to the start popup and on to the master
 * interface, while a later run begins at the popup. The remaining cases cover a skip, a single
 * shot and a hub timer that waits for the shots.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/PrefKeys.h"
#include "tests/combat/world/GameplayWorld.h"

namespace {
// The city's fly-through: three shots with voice clips of 3.5, 3.5 and 3 s,
// and a start popup whose sound lasts 3 s.
struct FlyThrough {
    GameplayWorld w;
    GameManager* hub;
    float started = 0;

    explicit FlyThrough(bool firstRunDone, int shots = 3) {
        hub = &w.BuildHub({.firstRunDone = firstRunDone});
        // The number of shots has to be set before the first step, because the hub starts in that
        // step and would otherwise begin with its default list.
        hub->InteractableTutorialCameras.resize(shots);
        w.Step();  // the hub starts
        started = Time::time();
    }
    // Runs frames until `seconds` of game time have passed since the start.
    void At(float seconds) {
        while (Time::time() - started < seconds - 1e-4f) w.Step();
    }
    // Gives the index of the one active shot, -1 if none is active and -2 if several are.
    // Comparing the result with an index therefore also proves that no second camera is on.
    int ShownShot() const {
        int shown = -1;
        for (size_t i = 0; i < hub->InteractableTutorialCameras.size(); ++i)
            if (hub->InteractableTutorialCameras[i]->ActiveSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    bool VoicePlaying() const { return hub->InteractableTutorialAudioSource->isPlaying(); }
    bool Popup() const { return hub->GameStartPopup->ActiveSelf(); }
    bool Master() const { return hub->MasterUserInterface->ActiveSelf(); }
    float RobotFarClip() const { return hub->RobotCamera->GetComponent<Camera>()->farClipPlane; }
};

TEST(FlyThrough, FirstRunShowsEveryShotThenThePopupThenTheMasterInterface) {
    FlyThrough f(false);
    EXPECT_TRUE(f.hub->InteractableTutorialPlaying);
    EXPECT_TRUE(f.hub->InteractableTutorialObject->ActiveSelf());
    EXPECT_EQ(f.ShownShot(), 0);
    EXPECT_EQ(f.hub->InteractableTutorialDialogText->text, f.hub->InteractableTutorialTexts[0]);
    EXPECT_FLOAT_EQ(f.RobotFarClip(), 300) << "the city stays out of reach during the shots";

    // Shot 0: 1 s before its clip; every later shot 2 s; each clip's length and 2 s after it.
    struct Moment {
        float at;
        int shot;
        bool voice;
    };
    // Samples sit 0.1 s or more from each change. Shot 0 has its clip from 1 to 4.5 s and ends at
    // 6.5 s; shot 1 has its clip from 8.5 to 12 s and ends at 14 s; shot 2 has its clip from 16 to
    // 19 s and ends at 21 s.
    const Moment timeline[] = {{0.9f, 0, false}, {1.1f, 0, true},  {6.4f, 0, false},  {6.6f, 1, false},
                               {8.4f, 1, false}, {8.6f, 1, true},  {13.9f, 1, false}, {14.1f, 2, false},
                               {16.1f, 2, true}, {20.9f, 2, false}};
    for (const Moment& m : timeline) {
        f.At(m.at);
        EXPECT_EQ(f.ShownShot(), m.shot) << "at " << m.at << " s";
        EXPECT_EQ(f.VoicePlaying(), m.voice) << "at " << m.at << " s";
        EXPECT_EQ(f.hub->InteractableTutorialDialogText->text, f.hub->InteractableTutorialTexts[m.shot])
            << "at " << m.at;
        EXPECT_TRUE(f.hub->InteractableTutorialPlaying) << "at " << m.at << " s";
    }

    f.At(21.1f);  // the last shot's clip and 2 s are over
    EXPECT_FALSE(f.hub->InteractableTutorialPlaying);
    EXPECT_FALSE(f.hub->InteractableTutorialObject->ActiveSelf());
    EXPECT_FLOAT_EQ(f.RobotFarClip(), 1000);
    EXPECT_TRUE(f.hub->TPI->haltCameraInput) << "no camera swipes until the master interface";
    EXPECT_FALSE(f.Popup());

    // The shots end at 21 s, so the 5 s wait puts the popup at 26 s, and its 3 s sound puts the
    // master interface at 29 s.
    f.At(25.9f);
    EXPECT_FALSE(f.Popup()) << "a first run waits 5 s";
    f.At(26.1f);
    EXPECT_TRUE(f.Popup());
    // Showing the popup is not enough to count the first run as done; the preference is still 0
    // here and reads 1 once the master interface is up.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::GamePlayFirstRun, 0), 0);
    f.At(28.9f);
    EXPECT_FALSE(f.Master());
    f.At(29.1f);
    EXPECT_FALSE(f.Popup()) << "its sound has played";
    EXPECT_TRUE(f.Master());
    EXPECT_FALSE(f.hub->TPI->haltCameraInput);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::GamePlayFirstRun, 0), 1);
}

TEST(FlyThrough, LaterRunsGoStraightToThePopup) {
    FlyThrough f(true);
    EXPECT_FALSE(f.hub->InteractableTutorialPlaying);
    EXPECT_FALSE(f.hub->InteractableTutorialObject->ActiveSelf());
    EXPECT_EQ(f.ShownShot(), -1);
    EXPECT_TRUE(f.Popup()) << "at once";
    EXPECT_FLOAT_EQ(f.RobotFarClip(), 1000);
    // With no shots and no wait, the popup's 3 s sound counts from zero.
    f.At(2.9f);
    EXPECT_FALSE(f.Master());
    f.At(3.1f);
    EXPECT_TRUE(f.Master());
}

TEST(FlyThrough, TheSkipButtonEndsItWithNoLaterShotOrSecondSkip) {
    FlyThrough f(false);
    // At 7 s shot 1 is on screen but its clip, due at 8.5 s, has not begun. The skip has to cancel
    // that pending clip as well as the next shot.
    f.At(7);
    ASSERT_EQ(f.ShownShot(), 1);
    ASSERT_TRUE(Button::Click("SkipButton"));
    EXPECT_FALSE(f.hub->InteractableTutorialPlaying);
    EXPECT_FALSE(f.hub->InteractableTutorialObject->ActiveSelf());

    int popups = 0;
    bool wasShown = false;
    // The loop runs to 40 s, well past the 29 s an unskipped first run takes, so anything left
    // over from the skipped sequence has time to appear.
    while (Time::time() - f.started < 40) {
        f.w.Step();
        // Only a change from hidden to shown is counted, so a popup that stays up for many frames
        // counts once.
        if (f.Popup() && !wasShown) ++popups;
        wasShown = f.Popup();
        EXPECT_EQ(f.hub->InteractableWindowCounter, 1) << "no later shot";
        // This is the span in which shot 1's clip would have played, from 8.5 to 12 s. Frames with
        // the popup up are exempt because it brings its own sound.
        EXPECT_FALSE(f.VoicePlaying() && !f.Popup() && Time::time() - f.started > 8.4f &&
                     Time::time() - f.started < 12)
            << "no later clip";
    }
    EXPECT_EQ(popups, 1) << "one skip, one popup";
    EXPECT_TRUE(f.Master());
}

TEST(FlyThrough, ASingleShotEndsRightAfterItsClip) {
    // One shot takes 1 s before its clip, 3.5 s of clip and 2 s after it, so the end falls at 6.5
    // s, between the two checks.
    FlyThrough f(false, 1);
    f.At(6.4f);
    EXPECT_TRUE(f.hub->InteractableTutorialPlaying);
    f.At(6.6f);
    EXPECT_FALSE(f.hub->InteractableTutorialPlaying);
    EXPECT_EQ(f.hub->InteractableWindowCounter, 0);
}

TEST(FlyThrough, WhileItPlaysTheHubsTimedChecksWait) {
    FlyThrough f(false);
    f.hub->ActivateHurtScreen();
    // The timer is read straight after the hurt screen is raised, before any frame runs, so it is
    // the full starting value.
    const int timer = f.hub->HurtScreenTimer;
    f.At(5);
    EXPECT_EQ(f.hub->HurtScreenTimer, timer) << "the hurt screen does not count down during the shots";
    f.At(22);
    EXPECT_LT(f.hub->HurtScreenTimer, timer) << "and does once they are over";
}
}  // namespace
