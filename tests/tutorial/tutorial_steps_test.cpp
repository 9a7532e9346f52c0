// The guided tutorial's walk through its steps, on a small fixture: three
// steps with a panel each, a fade, a box, the path line and the flying
// controls; no hub, so nothing else moves.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "tutorial/Tutorial.h"

namespace {
// Length in seconds of the opening clip. The tutorial does not start until it is over, so the
// waits at the start of the tests are derived from it.
constexpr float kStartClip = 0.5f;

// Builds the tutorial with a chosen number of steps and one shared step time. A full step change
// takes the step time, a second of fade and a second before the voice: 1 + 1 + 1 = 3 seconds with
// the default, which is why many tests wait slightly more than that.
struct Steps {
    TestWorld w{0.05f};
    Tutorial* t = nullptr;
    std::vector<GameObject*> panels;
    GameObject* pointer = nullptr;
    Button* button = nullptr;

    explicit Steps(int count = 3, float stepTime = 1) {
        for (const char* control : {"Mouse X", "Mouse Y"}) InputSystem::Current().RegisterAxis(control);
        InputSystem::Current().RegisterButton("RobotGunFire");
        // The component and everything it refers to are wired inside one Build call, before any
        // time is stepped. The panels, box and fade start hidden, so a test that finds one active
        // knows the tutorial showed it.
        w.Build([&] {
            GameObject& o = GameObject::Create("TutorialManager");
            t = &o.AddComponent<Tutorial>();
            t->audioSource = &o.AddComponent<AudioSource>();
            t->TutorialStartClip = AudioClip::Create("Start", kStartClip);
            t->TutorialBox = &GameObject::Create("TutorialBox");
            t->TutorialBox->SetActive(false);
            t->TutorialText = &t->TutorialBox->AddComponent<Text>();
            t->FadeImage = &GameObject::Create("FadeImage");
            t->FadeImage->SetActive(false);
            for (int i = 0; i < count; ++i) {
                GameObject& panel = GameObject::Create("Panel" + std::to_string(i));
                panel.SetActive(false);
                panels.push_back(&panel);
                TutorialStep step;
                step.TutorialTexts = "Text " + std::to_string(i);
                step.TutorialStepObjects = {&panel};
                step.StepTime = stepTime;
                step.eventString = "Left" + std::to_string(i);
                t->tutorialSteps.push_back(step);
            }
            // Guarded by the count because the code below indexes tutorialSteps[1], which does not
            // exist with fewer than two steps. That step ends up with three objects: its panel,
            // the button and the pointer.
            if (count > 1) {
                // The second step has a highlighted button and a pointer.
                button = &GameObject::Create("StepButton").AddComponent<Button>();
                pointer = &GameObject::Create("Pointer");
                pointer->tag = "TutorialPointer";
                for (GameObject* o : {button->gameObject, pointer}) {
                    o->SetActive(false);
                    t->tutorialSteps[1].TutorialStepObjects.push_back(o);
                }
            }
            t->PathLine = &GameObject::Create("PathLine");
            t->PathToggleImage = &GameObject::Create("PathToggle").AddComponent<Image>();
            t->FlyingJoystick = &GameObject::Create("FlyingJoystick");
            // The order J, L, I, K is the order of the lessons. Button and lesson text are pushed
            // in the same pass, so index i means the same axis in FlyingAxisButtons and
            // flyingStep; a new axis has to be added to both.
            for (const char* axis : {"J", "L", "I", "K"}) {
                GameObject& b = GameObject::Create(std::string("Axis") + axis);
                b.SetActive(false);
                t->FlyingAxisButtons.push_back(&b);
                t->flyingStep.push_back({std::string("Heading ") + axis, std::string("Press ") + axis, nullptr,
                                         std::string("Fly") + axis});
            }
        });
    }
    // Steps just past the opening clip. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Started() {
        w.StepSeconds(kStartClip + 0.1f);
        ASSERT_TRUE(t->isTutorialStart);
    }
    // Holds the axis for exactly one step. The value goes back to zero afterwards without another
    // step, so the tutorial sees the zero on the test's next one.
    void Pan(const char* axis, float value) {
        w.SetAxis(axis, value);
        w.Step();
        w.SetAxis(axis, 0);
    }
    // Holds the key for the given time, then steps once more after the release so that the release
    // is seen as well.
    void Tap(KeyCode key, float seconds = 0.1f) {
        InputSystem::Current().PressKey(key);
        w.StepSeconds(seconds);
        InputSystem::Current().ReleaseKey(key);
        w.Step();
    }
    // One flag per panel in step order, so {false, true, false} means that only the second step is
    // up. The button and pointer of that step are not included.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (GameObject* p : panels) out.push_back(p->ActiveSelf());
        return out;
    }
};
}  // namespace

TEST(GuidedTutorial, StartsAfterTheOpeningClipOnTheFirstStep) {
    Steps s;
    // 0.4 seconds, still inside the 0.5 second clip.
    s.w.StepSeconds(kStartClip - 0.1f);
    EXPECT_FALSE(s.t->isTutorialStart);
    EXPECT_FALSE(s.t->TutorialBox->ActiveSelf());
    s.Started();
    EXPECT_EQ(s.Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(s.t->TutorialBox->ActiveSelf());
    EXPECT_EQ(s.t->TutorialText->text, "Text 0");
    EXPECT_EQ(s.w.analytics.Names(), (std::vector<std::string>{"TutorialStart"}));
}

TEST(GuidedTutorial, OnlyAPanAbovePointTwoRightOrUpCounts) {
    struct Case {
        const char* axis;
        float value;
        bool counts;
    };
    // 0.2 itself must not count while 0.21 does, so the limit is exclusive. The large negative
    // values show that the sign matters, not just the size of the movement.
    for (auto [axis, value, counts] : {Case{"Mouse X", 0.2f, false}, Case{"Mouse X", 0.21f, true},
                                       Case{"Mouse Y", 0.21f, true}, Case{"Mouse X", -0.9f, false},
                                       Case{"Mouse Y", -1, false}}) {
        Steps s;
        s.Started();
        s.Pan(axis, value);
        EXPECT_EQ(s.t->isCameraPanned, counts) << axis << " " << value;
        // Longer than the 3 seconds of a full step change, so a counter still at 0 means that
        // nothing was scheduled, not that it is still on its way.
        s.w.StepSeconds(3.5f);
        EXPECT_EQ(s.t->Counter, counts ? 1 : 0) << axis << " " << value;
    }
}

// A trigger waits the step's time, the fade shows, and a second later the next step is up;
// its voice and its "TutorialStep" event follow a second after that.
TEST(GuidedTutorial, AStepChangeWaitsItsStepTimeThenFadesForASecond) {
    // A step time of 2 seconds keeps the waiting phase clearly apart from the one-second phases
    // after it.
    Steps s(3, 2);
    s.Started();
    s.w.Press("RobotGunFire");
    // The step between press and release is the frame in which the tutorial can see the button
    // held.
    s.w.Step();
    s.w.Release("RobotGunFire");
    ASSERT_TRUE(s.t->isWeaponFired);
    // Counted from the shot, the checks fall at about 1.9 seconds (waiting), 2.1 (fade), 3.1 (next
    // step up) and 4.1 (its event logged).
    s.w.StepSeconds(1.9f);
    EXPECT_FALSE(s.t->FadeImage->ActiveSelf()) << "the step time first";
    s.w.StepSeconds(0.2f);
    EXPECT_TRUE(s.t->FadeImage->ActiveSelf()) << "then the fade";
    EXPECT_EQ(s.t->Counter, 0);
    s.w.StepSeconds(1.0f);
    EXPECT_EQ(s.t->Counter, 1);
    EXPECT_EQ(s.Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s.t->TutorialText->text, "Text 1");
    EXPECT_TRUE(s.w.analytics.Contains("Left0"));
    EXPECT_FALSE(s.w.analytics.Contains("TutorialStep2"));
    s.w.StepSeconds(1.0f);
    EXPECT_TRUE(s.w.analytics.Contains("TutorialStep2")) << "the 1-based number of the step reached";

    // Fired: the pan is no longer watched.
    s.Pan("Mouse X", 1);
    EXPECT_FALSE(s.t->isCameraPanned);
}

TEST(GuidedTutorial, AButtonOfTheStepEndsItOnceAndHidesItsPointer) {
    Steps s;
    s.Started();
    // Called directly, as a stand-alone trigger, to reach the step that has the button and
    // pointer.
    s.t->NextStepDelay();
    s.w.StepSeconds(3.1f);
    ASSERT_EQ(s.t->Counter, 1);
    ASSERT_TRUE(s.pointer->ActiveSelf());
    EXPECT_TRUE(s.button->interactable) << "the start made every step's buttons clickable";
    // No time is stepped between this call and the two checks, so the pointer and button must be
    // switched off by the call itself, not by the delayed change. That is what stops a second
    // click during the wait.
    s.t->NextStepDelay();
    EXPECT_FALSE(s.pointer->ActiveSelf());
    EXPECT_FALSE(s.button->interactable);
    s.w.StepSeconds(3.1f);
    EXPECT_EQ(s.t->Counter, 2);
}

TEST(GuidedTutorial, TheLastStepEndsTheTutorialOnceEvenWhenAskedTwice) {
    Steps s(3, 0.5f);
    s.Started();
    // Each change takes 0.5 + 1 + 1 = 2.5 seconds, so 2.6 covers it and two rounds lead from step
    // 0 to step 2, the last index.
    for (int i = 0; i < 2; ++i) {
        s.t->NextStepDelay();
        s.w.StepSeconds(2.6f);
    }
    ASSERT_EQ(s.t->Counter, 2);
    // Two sequences reach the last index together: the tutorial ends once.
    s.t->NextStepDelay();
    s.t->ChangeTutorialMusic();
    s.w.StepSeconds(10);
    EXPECT_EQ(s.t->Counter, 2) << "the last step stays current";
    EXPECT_TRUE(s.t->isTutorialEnding);
    // Counted rather than looked up, because a second ending would log the same name again and a
    // lookup would still pass.
    EXPECT_EQ(s.w.analytics.Count("TutorialEnd"), 1);
    EXPECT_FALSE(s.w.analytics.Contains("Left2")) << "the last step's event is not logged by the ending";
}

TEST(GuidedTutorial, AStepMarkedLastLeavesByItselfAfterItsTimeAndTheFade) {
    Steps s(2, 1.5f);
    // Set before the opening clip ends, so the tutorial has not started when the flag changes.
    s.t->tutorialSteps[1].isLastStep = true;
    s.Started();
    s.t->NextStepDelay();
    s.w.StepSeconds(1.5f + 1 + 1 + 0.1f);  // to the step, and its voice-over second
    ASSERT_EQ(s.t->Counter, 1);
    EXPECT_FALSE(s.t->TutorialBox->ActiveSelf()) << "the last step hides the box";
    // Nothing triggers a change here: the marked step has to leave on its own after 1.5 seconds of
    // step time and one of fade.
    s.w.StepSeconds(1.5f + 1 + 0.1f);
    EXPECT_TRUE(s.t->isTutorialEnding);
    s.w.StepSeconds(2);
    EXPECT_EQ(s.w.analytics.Count("TutorialEnd"), 1);
}

TEST(GuidedTutorial, ThePathToggleShowsAndHidesButAdvancesOnce) {
    Steps s;
    s.Started();
    struct Press {
        bool lineShown;
        Color tint;
    };
    // The path line starts visible, so the first toggle hides it and tints the image red; showing
    // it again tints it green. All three toggles happen without a step in between.
    for (auto [shown, tint] : {Press{false, Color(1, 0, 0, 1)}, Press{true, Color(0, 1, 0, 1)},
                               Press{false, Color(1, 0, 0, 1)}}) {
        s.t->ToggleNavPath();
        EXPECT_EQ(s.t->PathLine->ActiveSelf(), shown);
        EXPECT_EQ(s.t->PathToggleImage->color, tint);
    }
    // Room for more than two changes of 3 seconds, so a counter of 1 shows that the later toggles
    // queued nothing.
    s.w.StepSeconds(8);
    EXPECT_EQ(s.t->Counter, 1);
}

// The joystick, then the four axis buttons one by one; holding a key after the
// last used to schedule another lesson that skipped a whole step.
TEST(GuidedTutorial, TheFlyingLessonsRunOnceAndTheKeysAreLeftAloneAfterTheLast) {
    Steps s(3, 0.5f);
    s.Started();
    // An axis key pressed during the joystick lesson must not count. W moves the joystick and
    // does.
    s.Tap(KeyCode::J);
    EXPECT_FALSE(s.t->IsInvoking("EnableFlyingAxisButton")) << "the axis buttons wait for the joystick";
    s.Tap(KeyCode::W);
    EXPECT_TRUE(s.t->isFlyingJoystickMoved);
    EXPECT_TRUE(s.w.analytics.Contains("MoveSharkJoystick"));
    s.w.StepSeconds(3);
    EXPECT_FALSE(s.t->FlyingJoystick->ActiveSelf());
    // Must match the order in which the fixture pushed the axis buttons.
    const KeyCode keys[] = {KeyCode::J, KeyCode::L, KeyCode::I, KeyCode::K};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(s.t->FlyingAxisButtons[i]->ActiveSelf()) << i;
        EXPECT_EQ(s.t->TutorialText->text, s.t->flyingStep[i].DescriptionText);
        s.Tap(keys[i]);
        s.w.StepSeconds(3);
        EXPECT_FALSE(s.t->FlyingAxisButtons[i]->ActiveSelf()) << i;
    }
    // Compares the whole list, so a lesson logged twice or out of order fails here too.
    EXPECT_EQ(s.w.analytics.Names(),
              (std::vector<std::string>{"TutorialStart", "MoveSharkJoystick", "FlyJ", "FlyL", "FlyI", "FlyK"}));
    s.w.StepSeconds(3);
    ASSERT_EQ(s.t->Counter, 1) << "the last axis button ends the step";
    // Held keys now change nothing.
    s.Tap(KeyCode::K, 1);
    s.w.StepSeconds(6);
    EXPECT_EQ(s.t->Counter, 1);
    EXPECT_FALSE(s.t->isTutorialEnding);
}

TEST(GuidedTutorial, ATutorialWithoutStepsLogsAndWaits) {
    Steps s(0);
    // Past the 0.5 second clip, so it is the empty step list and not the clip that keeps the
    // tutorial from starting.
    s.w.StepSeconds(1);
    EXPECT_FALSE(s.t->isTutorialStart);
    EXPECT_TRUE(s.w.log.ContainsFragment("Tutorial: no steps"));
    s.t->ToggleNavPath();
    s.t->NextStepDelay();
    s.w.StepSeconds(3);
    EXPECT_FALSE(s.t->isTutorialEnding);
}
