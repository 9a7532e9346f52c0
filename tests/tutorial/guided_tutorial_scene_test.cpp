// The tutorial scene played through as a player does: each step's ask done
// in turn, from the opening window to the city.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/tutorial/TutorialSceneWorld.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TrainingTarget.h"

namespace {
// Adds the player's actions and waits to the loaded scene. The frame counts passed to StepUntil
// are upper limits: a wait ends as soon as its condition holds, and the tests assert its result so
// that a stuck step stops them.
struct Guided : TutorialScene {
    Tutorial* tutorial = nullptr;
    Guided() {
        // The base constructor has already loaded the scene and stepped it twice, so the tutorial
        // object exists by the time it is looked up here.
        tutorial = FindObjectOfType<Tutorial>();
        EXPECT_TRUE(tutorial);
    }
    bool Started() {
        return w.test.StepUntil([&] { return tutorial->isTutorialStart; }, 600);
    }
    // Waits until the step is current and its voice has started (the fade is over).
    bool ReachStep(int counter) {
        return w.test.StepUntil([&] { return tutorial->Counter == counter && !tutorial->FadeImage->ActiveSelf(); },
                                900);
    }
    // An object that is active itself but sits under an inactive parent counts as not shown, and
    // so does a name that is not found.
    bool Shown(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o && o->ActiveInHierarchy();
    }
    // The key stays down for 0.2 s so that several frames see it held, and the extra step lets the
    // release be seen before the next key.
    void Key(KeyCode key) {
        InputSystem::Current().PressKey(key);
        w.StepSeconds(0.2f);
        InputSystem::Current().ReleaseKey(key);
        w.Step();
    }
    // Presses at the centre of the object's screen rectangle, so the touch goes through the
    // interface system like a finger's. The named object must exist, since the lookup is used
    // unchecked.
    void Tap(const std::string& name) {
        Vector2 at = GameObject::Find(name)->GetComponent<RectTransform>()->ScreenRect().center();
        UISystem::Current().PointerDown(0, at);
        UISystem::Current().PointerUp(0, at);
        w.Step();
    }
};

// Rectangles overlap only if they share more than half a unit both across and down. Spans 0 to 100
// and 99.7 to 200 share 0.3 and count as merely touching; starting the second at 98 would share 2
// and count. Separate rectangles give a negative value.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 0.5f &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 0.5f;
}
}  // namespace

TEST(GuidedTutorialScene, EveryStepDoneInTurnLeadsToTheCity) {
    Guided g;
    EXPECT_TRUE(g.hub->TutorialStartWindow->ActiveSelf());
    EXPECT_FALSE(g.hub->UserControlsTutorial->ActiveSelf()) << "the controls wait for the start";
    ASSERT_TRUE(g.Started());
    EXPECT_FALSE(g.hub->TutorialStartWindow->ActiveSelf());
    EXPECT_TRUE(g.hub->UserControlsTutorial->ActiveSelf());
    EXPECT_TRUE(g.Shown("PanPointer"));

    g.w.test.SetAxis("Mouse X", 0.25f);  // a glance: the targets stay under the crosshair
    g.w.Step();
    // The axis keeps its value until it is set again, so it is zeroed after one frame to stop the
    // view turning away from the targets.
    g.w.test.SetAxis("Mouse X", 0);
    ASSERT_TRUE(g.ReachStep(1));
    EXPECT_TRUE(g.Shown("FirePointer"));
    EXPECT_TRUE(g.Shown("ShootButton"));

    g.w.Press("RobotGunFire");
    g.w.StepSeconds(1.5f);
    g.w.Release("RobotGunFire");
    ASSERT_TRUE(g.ReachStep(2));
    EXPECT_EQ(g.hub->CurrentGun, 5) << "after the shot the tutorial's own gun";

    g.Tap("TutorialCarButton");
    ASSERT_TRUE(g.ReachStep(3));
    EXPECT_TRUE(g.hub->CarPlayer->ActiveSelf());
    EXPECT_FALSE(g.hub->RobotPlayer->ActiveSelf());
    EXPECT_TRUE(g.Shown("TutorialPathLine"));
    EXPECT_TRUE(g.hub->CarControls->ActiveSelf());

    // The first tap hides the line and the second brings it back. Both come before the wait for
    // step 4, so a second advance would carry the counter past it.
    g.Tap("TutorialPathButton");
    EXPECT_FALSE(g.Shown("TutorialPathLine"));
    g.Tap("TutorialPathButton");
    EXPECT_TRUE(g.Shown("TutorialPathLine")) << "shown again, but the step advances once";
    ASSERT_TRUE(g.ReachStep(4));

    g.Tap("TutorialFlyButton");
    ASSERT_TRUE(g.ReachStep(5));
    EXPECT_TRUE(g.hub->FlyingCarPlayer->ActiveSelf());
    EXPECT_TRUE(g.tutorial->FlyingJoystick->ActiveInHierarchy());
    for (const Ref<GameObject>& button : g.tutorial->FlyingAxisButtons) EXPECT_FALSE(button->ActiveSelf());

    // The keys follow the order of the flying events expected below: the joystick move first, then
    // left, right, up and down. The 3 s after each key give the tutorial time to accept one ask
    // before the next is made.
    g.Key(KeyCode::W);
    g.w.StepSeconds(3);
    for (KeyCode key : {KeyCode::J, KeyCode::L, KeyCode::I, KeyCode::K}) {
        g.Key(key);
        g.w.StepSeconds(3);
    }
    ASSERT_TRUE(g.ReachStep(6));
    // The end window comes up before the city loads, so it has to be caught in a wait of its own
    // while the tutorial scene is still active.
    ASSERT_TRUE(g.w.test.StepUntil([&] { return g.hub->TutorialEndWindow->ActiveSelf(); }, 600));
    EXPECT_FALSE(g.hub->UserControlsTutorial->ActiveSelf());
    ASSERT_TRUE(g.w.test.StepUntil([&] { return g.w.world().activeSceneIndex == GameScenes::City; }, 900));

    const std::vector<std::string> expected = {
        "TutorialStart",   "TutorialLookDone", "TutorialStep2",     "TutorialShootDone", "TutorialStep3",
        "TutorialCarDone", "TutorialStep4",    "TutorialPathDone",  "TutorialStep5",     "TutorialFlyDone",
        "TutorialStep6",   "MoveSharkJoystick", "FlyingTurnLeft",   "FlyingTurnRight",   "FlyingUp",
        "FlyingDown",      "TutorialFlyingDone", "TutorialStep7",   "TutorialEnd"};
    std::vector<std::string> seen;
    // Events outside the expected list are dropped, but repeats of listed ones are kept. The
    // comparison therefore fails on a missing step, a wrong order or a step reported twice.
    for (const std::string& name : g.w.test.analytics.Names())
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) seen.push_back(name);
    EXPECT_EQ(seen, expected);
}

TEST(GuidedTutorialScene, TheBoxSitsClearOfTheHudAndUnderThePauseScreen) {
    Guided g;
    ASSERT_TRUE(g.Started());
    const Rect box = g.tutorial->TutorialBox->GetComponent<RectTransform>()->ScreenRect();
    const GameObject* hud[] = {g.hub->HealthFiller->gameObject, g.hub->EnergyFiller->gameObject,
                               g.hub->CoinsText->gameObject,    g.hub->XpText->gameObject,
                               g.hub->Skyboxtext->gameObject,   g.hub->MiniMap.get(),
                               GameObject::Find("CoinsIcon"),   GameObject::Find("XpLabel"),
                               GameObject::Find("SkyboxButton"), GameObject::Find("PauseButton")};
    // Some entries are looked up by name, so each is checked for null before its rectangle is
    // read; a renamed object then fails the test instead of crashing it.
    for (const GameObject* o : hud) {
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(Overlap(box, o->GetComponent<RectTransform>()->ScreenRect())) << o->name;
    }
    // A canvas with a lower sorting order is drawn beneath one with a higher order, so the pause
    // screen covers the tutorial.
    EXPECT_LT(Canvas::Of(*g.hub->TutorialUI)->sortingOrder, Canvas::Of(*g.hub->PauseScreen)->sortingOrder);
}

// While paused, the highlighted buttons wait; a resume on the opening window leaves the controls away.
TEST(GuidedTutorialScene, WhilePausedNoTutorialButtonActs) {
    Guided g;
    g.hub->Pause();
    g.w.Step();
    g.hub->Resume();
    g.w.Step();
    EXPECT_FALSE(g.hub->UserControlsTutorial->ActiveSelf()) << "the opening window is still up";
    ASSERT_TRUE(g.Started());
    // Jumps to the car step by setting the counter and switching on its first object by hand,
    // which spares this test the look and shoot steps.
    g.tutorial->Counter = 2;  // the car step
    g.tutorial->tutorialSteps[2].TutorialStepObjects[0]->SetActive(true);
    g.w.Step();
    g.hub->Pause();
    g.w.Step();
    // The click must be refused, and the frame after it gives a delayed reaction the chance to
    // show before the robot is checked.
    EXPECT_FALSE(Button::Click("TutorialCarButton"));
    g.w.Step();
    EXPECT_TRUE(g.hub->RobotPlayer->ActiveSelf());
    g.hub->Resume();
    g.w.Step();
    g.Tap("TutorialCarButton");
    EXPECT_TRUE(g.hub->CarPlayer->ActiveSelf()) << "after the pause the button works";
}

TEST(GuidedTutorialScene, APunchKnocksATargetDown) {
    Guided g;
    ASSERT_TRUE(g.Started());
    GameObject& target = *GameObject::Find("Target1");
    Vector3 at = target.transform.Position();
    // Places the robot 1.2 units short of the target along z with no rotation, so that it faces
    // the target within reach of a strike.
    g.hub->RobotPlayer->transform.SetPositionAndRotation({at.x, 0, at.z - 1.2f}, Quat::identity);
    g.w.Step(3);
    g.w.test.Hold("MeeleButton", 1.0f);  // a strike comes once the button has been held 0.81 s
    g.w.StepSeconds(1);
    EXPECT_TRUE(target.GetComponent<TrainingTarget>()->Hit);
}

TEST(GuidedTutorialScene, AShotKnocksTheAimedTargetDownAndEndsTheStep) {
    Guided g;
    ASSERT_TRUE(g.Started());
    // No look input comes first, so the shot goes where the crosshair points when the scene
    // starts.
    g.w.Press("RobotGunFire");
    g.w.StepSeconds(1.5f);
    g.w.Release("RobotGunFire");
    g.w.Step(2);
    // All fallen targets are collected and the whole list is compared, which also proves that the
    // four others are still standing.
    std::vector<std::string> down;
    for (int i = 1; i <= 5; ++i)
        if (GameObject::Find("Target" + std::to_string(i))->GetComponent<TrainingTarget>()->Hit)
            down.push_back("Target" + std::to_string(i));
    EXPECT_EQ(down, std::vector<std::string>{"Target3"}) << "the one under the crosshair";
    EXPECT_TRUE(g.tutorial->isWeaponFired);
    // The shot alone completes the opening step here, without the glance used in the full
    // playthrough.
    EXPECT_TRUE(g.ReachStep(1));
}
