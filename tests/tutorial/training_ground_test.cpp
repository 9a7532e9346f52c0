// The tutorial scene's training ground: the lesson panel clear of the HUD and
// under the pause screen, the practice targets knocked down and counted, only
// the shown form's transformations offered, and on to the city.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "tests/tutorial/TutorialSceneWorld.h"
#include "tutorial/TrainingLesson.h"
#include "tutorial/TrainingTarget.h"

namespace {
// The training ground after START.
struct Ground : TutorialScene {
    // Stays null when the canvas is not found; the first test below asserts on it.
    TrainingLesson* lesson = nullptr;

    // Clicks START and steps once so the lesson is running. The check is an EXPECT because the
    // ASSERT macros return from the function, which a constructor does not allow.
    Ground() {
        EXPECT_TRUE(Button::Click("TutorialStartWindowButton"));
        w.Step();
        if (GameObject* canvas = GameObject::Find("TutorialCanvas")) lesson = canvas->GetComponent<TrainingLesson>();
    }
    // Hits the targets directly, without aiming or weapons, then steps a frame so the lesson can
    // react before a test reads its buttons.
    void KnockDownEveryTarget() {
        for (const Ref<TrainingTarget>& target : lesson->Targets) target->DealDamage(50);
        w.Step();
    }
    // The names of the lesson's buttons on offer.
    std::vector<std::string> Offered() const {
        // Listed in the order of the lesson's steps with the finish button last, so the expected
        // lists must be written in that order too. A button counts only if its parents are shown
        // as well.
        std::vector<std::string> names;
        for (const TrainingLesson::Step& step : lesson->Steps)
            if (step.Button->ActiveInHierarchy()) names.push_back(step.Button->name);
        if (lesson->FinishButton->ActiveInHierarchy()) names.push_back(lesson->FinishButton->name);
        return names;
    }
    // The names of the form objects shown.
    std::vector<std::string> ShownForms() const {
        std::vector<std::string> names;
        // Fixed order: robot, car, flying car, tiger. Two forms left on give two names, so
        // comparing with one name also proves that no forms are stacked.
        for (const Ref<GameObject>* form : {&hub->RobotPlayer, &hub->CarPlayer, &hub->FlyingCarPlayer, &hub->TigerPlayer})
            if ((*form)->ActiveSelf()) names.push_back((*form)->name);
        return names;
    }
    std::string Instruction() const { return lesson->InstructionText->text; }
    // Presses at the middle of the button's place on the screen, so the UI system decides what
    // receives the press. Button::Click instead addresses the button by name, and tests use both
    // routes.
    void Tap(const std::string& name) {
        Vector2 at = GameObject::Find(name)->GetComponent<RectTransform>()->ScreenRect().center();
        UISystem::Current().PointerDown(0, at);
        UISystem::Current().PointerUp(0, at);
        w.Step();
    }
};

using Names = std::vector<std::string>;

// The shared part must exceed half a unit on both axes, so edges that touch or rounding do not
// count. With a from 0 to 100 and b starting at 99.8, the shared width is 0.2 and the answer is
// false.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 0.5f &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 0.5f;
}

TEST(TrainingGround, TheLessonPanelSitsClearOfTheHudAndUnderThePauseScreen) {
    Ground g;
    ASSERT_NE(g.lesson, nullptr);
    ASSERT_TRUE(g.hub->TutorialUI->ActiveSelf());
    const Rect panel = g.hub->TutorialUI->GetComponent<RectTransform>()->ScreenRect();
    // Part of the HUD is reached through the hub and the rest by name; the loop asserts that a
    // piece exists before reading its rectangle.
    const GameObject* hud[] = {g.hub->HealthFiller->gameObject, g.hub->EnergyFiller->gameObject,
                               g.hub->CoinsText->gameObject,    g.hub->XpText->gameObject,
                               g.hub->Skyboxtext->gameObject,   g.hub->MiniMap.get(),
                               GameObject::Find("CoinsIcon"),   GameObject::Find("XpLabel"),
                               GameObject::Find("SkyboxButton"), GameObject::Find("PauseButton")};
    for (const GameObject* o : hud) {
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(Overlap(panel, o->GetComponent<RectTransform>()->ScreenRect())) << o->name;
    }
    // The lower sorting order lies underneath, so both the lesson panel and the opening window
    // must rank below the pause screen.
    EXPECT_LT(Canvas::Of(*g.hub->TutorialUI)->sortingOrder, Canvas::Of(*g.hub->PauseScreen)->sortingOrder);
    EXPECT_LT(Canvas::Of(*g.hub->TutorialStartWindow)->sortingOrder, Canvas::Of(*g.hub->PauseScreen)->sortingOrder);
}

// The lesson's CAR button used to sit above the pause screen and beat its buttons.
TEST(TrainingGround, WhilePausedNoLessonButtonActs) {
    Ground g;
    g.KnockDownEveryTarget();
    // Makes sure the button is on offer before the pause; otherwise the refusals below would prove
    // nothing.
    ASSERT_EQ(g.Offered(), Names{"TutorialToCarButton"});
    g.hub->Pause();
    g.w.Step();
    // Both routes are tried while paused, the press on the screen and the click by name, and
    // neither may change the form.
    g.Tap("TutorialToCarButton");
    EXPECT_FALSE(Button::Click("TutorialToCarButton")) << "a script's click waits too";
    g.w.Step();
    EXPECT_EQ(g.ShownForms(), Names{"RobotPlayer"});
    EXPECT_TRUE(g.hub->PauseScreen->ActiveSelf());

    g.hub->Resume();
    g.w.Step();
    // The same tap as before now succeeds, so it was the pause that stopped it and not a wrong
    // place on the screen.
    g.Tap("TutorialToCarButton");
    EXPECT_EQ(g.ShownForms(), Names{"CarPlayer"}) << "after the pause the button works";
}

// Resuming brings the HUD's controls back; before START they used to come up over the opening window.
TEST(TrainingGround, APauseOnTheOpeningWindowLeavesTheControlsAway) {
    // Uses the plain scene and not Ground, whose constructor has already clicked START.
    TutorialScene t;
    ASSERT_TRUE(t.hub->TutorialStartWindow->ActiveSelf());
    t.hub->Pause();
    t.w.Step();
    t.hub->Resume();
    t.w.Step();
    EXPECT_FALSE(t.hub->UserControlsTutorial->ActiveSelf());
    ASSERT_TRUE(Button::Click("TutorialStartWindowButton"));
    t.w.Step();
    EXPECT_TRUE(t.hub->UserControlsTutorial->ActiveSelf()) << "START brings them";
}

// Walks robot, car, tiger, flying car and back to robot, checking at each stop the buttons
// offered, the form, its controls and the instruction.
TEST(TrainingGround, OnlyTheShownFormsTransformationsAreOfferedAndOneFormIsShown) {
    Ground g;
    EXPECT_EQ(g.Offered(), Names{}) << "the targets come first";
    g.KnockDownEveryTarget();
    // One stop of the tour. A null click means the state is checked as it stands, with nothing
    // pressed first.
    struct Stage {
        const char* click;  // then, what is offered and shown
        Names offered;
        const char* shown;
        Ref<GameObject> GameManager::*controls;
        const char* says;
    };
    // The finish button appears only in the last row, once car, tiger and flying car have all been
    // visited. The car button is offered again beside it.
    const Stage tour[] = {
        {nullptr, {"TutorialToCarButton"}, "RobotPlayer", &GameManager::RobotControls, "All targets down"},
        {"TutorialToCarButton",
         {"TutorialCarToFlyingCarButton", "TutorialCarToTigerButton"},
         "CarPlayer",
         &GameManager::CarControls,
         "You are a car"},
        {"TutorialCarToTigerButton", {"TutorialTigerToFlyingCarButton"}, "TigerPlayer", &GameManager::TigerControls,
         "You are a tiger"},
        {"TutorialTigerToFlyingCarButton", {"TutorialToRobotButton"}, "FlyingCarPlayer",
         &GameManager::FlyingCarControls, "You are flying"},
        {"TutorialToRobotButton", {"TutorialToCarButton", "TutorialFinishButton"}, "RobotPlayer",
         &GameManager::RobotControls, "Training complete"},
    };
    for (const Stage& s : tour) {
        if (s.click) {
            ASSERT_TRUE(Button::Click(s.click)) << s.click;
            // Longer than the 1 s transformation burst, so the stop is checked once the change has
            // settled.
            g.w.StepSeconds(1.2f);
        }
        // A std::string must not be built from a null pointer, so the first stop gets a name of
        // its own for the messages.
        const std::string at = s.click ? s.click : "start";
        EXPECT_EQ(g.Offered(), s.offered) << at;
        EXPECT_EQ(g.ShownForms(), Names{s.shown}) << at;
        EXPECT_TRUE((g.hub->*s.controls)->ActiveSelf()) << at << ": the form's controls";
        EXPECT_NE(g.Instruction().find(s.says), std::string::npos) << at << ": " << g.Instruction();
    }
    // The hub has its own sets of transformation buttons besides the lesson's. If one were shown
    // here, it would offer changes outside the lesson's order.
    for (auto set : {&GameManager::RobotTransformationButtons, &GameManager::CarTransformationButtons,
                     &GameManager::FlyingCarTransformationButtons, &GameManager::TigerTransformationButtons})
        EXPECT_FALSE((g.hub->*set)->ActiveSelf()) << (g.hub->*set)->name << ": the lesson offers its own";
}

// This route goes from car to flying car to robot and so misses the tiger. The car is offered
// because the way to the tiger leads through it, and the finish button stays away.
TEST(TrainingGround, BackInTheRobotWithAFormLeftTheLessonAsksForItBeforeFinish) {
    Ground g;
    g.KnockDownEveryTarget();
    for (const char* click : {"TutorialToCarButton", "TutorialCarToFlyingCarButton", "TutorialToRobotButton"}) {
        ASSERT_TRUE(Button::Click(click)) << click;
        g.w.StepSeconds(1.2f);
    }
    EXPECT_EQ(g.Offered(), Names{"TutorialToCarButton"});
    EXPECT_NE(g.Instruction().find("TIGER"), std::string::npos) << g.Instruction();
}

// Clicking out of order used to stack forms: a tiger on the robot's head.
TEST(TrainingGround, ATutorialTransformationFromAFormNotShownChangesNothing) {
    using G = GameManager;
    // The first pair is spelled out to fix the element type; the braced ones after it take that
    // type. None of the four changes starts from the robot, which is the form shown.
    for (auto [name, run] : {std::pair{"CarToFlyingCar", &G::TransformCarToFlyingCarTutorial},
                             {"CarToTiger", &G::TransformCarToTigerTutorial},
                             {"TigerToFlyingCar", &G::TransformTigerToFlyingCarTutorial},
                             {"FlyingCarToRobot", &G::TransformFlyingCarToRobotTutorial}}) {
        // A fresh scene for each call, so that one refusal cannot hide or cause the next.
        Ground g;
        (g.hub->*run)();
        g.w.Step();
        EXPECT_EQ(g.ShownForms(), Names{"RobotPlayer"}) << name;
        EXPECT_TRUE(g.hub->RobotCamera->ActiveSelf()) << name;
        // The refusal must also be logged, which tells it apart from a call that did nothing
        // unnoticed.
        EXPECT_TRUE(g.w.log().ContainsFragment("is not the shown form")) << name;
    }
}

// The shots used to do nothing, and the first one pulled the camera back to twice its distance.
TEST(TrainingGround, AShotKnocksTheAimedTargetDownAndTheCameraKeepsItsDistance) {
    Ground g;
    auto* camera = g.hub->RobotCamera->GetComponent<ThirdPersonCamera>();
    // Read before the first shot, to compare once the firing is over.
    const float resting = camera->distance;
    g.w.Press("RobotGunFire");
    g.w.StepSeconds(1.5f);
    g.w.Release("RobotGunFire");
    g.w.Step(2);

    Names down;
    // Collects whatever was hit, so a shot that also felled a neighbour would fail as surely as a
    // miss.
    for (const Ref<TrainingTarget>& target : g.lesson->Targets)
        if (target->Hit) down.push_back(target->gameObject->name);
    EXPECT_EQ(down, Names{"Target3"}) << "the one under the crosshair";
    TrainingTarget& hit = *GameObject::Find("Target3")->GetComponent<TrainingTarget>();
    EXPECT_EQ(hit.TargetRenderer->color, hit.HitColor);
    EXPECT_GT(Quat::Angle(hit.transform().LocalRotation(), Quat::identity), 20) << "it leans back";
    EXPECT_EQ(g.lesson->TargetsHit, 1);
    EXPECT_NE(g.Instruction().find("Down: 1 / 5"), std::string::npos) << g.Instruction();
    EXPECT_FLOAT_EQ(camera->distance, resting);

    // The target is already down. Damage may reach it again, but the count has to stay at 1, or
    // one target could finish the exercise alone.
    hit.DealDamage(50);
    g.w.Step();
    EXPECT_EQ(g.lesson->TargetsHit, 1) << "a target down counts once";
}

TEST(TrainingGround, APunchKnocksATargetDown) {
    Ground g;
    GameObject& target = *GameObject::Find("Target1");
    Vector3 at = target.transform.Position();
    // Stands the robot on the ground 1.2 units short of the target along z; with no rotation it
    // faces along z, straight at it.
    g.hub->RobotPlayer->transform.SetPositionAndRotation({at.x, 0, at.z - 1.2f}, Quat::identity);
    g.w.Step(3);
    g.w.test.Hold("MeeleButton", 1.0f);  // a strike comes once the button has been held 0.81 s
    g.w.StepSeconds(1);
    EXPECT_TRUE(target.GetComponent<TrainingTarget>()->Hit);
    EXPECT_EQ(g.lesson->TargetsHit, 1);
}

TEST(TrainingGround, TheWholeLessonLeadsOnToTheCity) {
    Ground g;
    // Click reports false for a button not on offer, so the finish cannot be reached early even by
    // a script.
    ASSERT_FALSE(Button::Click("TutorialFinishButton")) << "no finish before the lesson";
    g.KnockDownEveryTarget();
    // The order matters, since a button is on offer only while its own form is shown.
    for (const char* click : {"TutorialToCarButton", "TutorialCarToTigerButton", "TutorialTigerToFlyingCarButton",
                              "TutorialToRobotButton", "TutorialFinishButton"}) {
        ASSERT_TRUE(Button::Click(click)) << click;
        g.w.StepSeconds(1.2f);
    }
    EXPECT_TRUE(g.hub->TutorialEndWindow->ActiveSelf());
    ASSERT_TRUE(Button::Click("TutorialEndWindowButton"));
    // The city loads some time after the click, so this waits for the scene index to change and
    // gives up after 600 steps.
    ASSERT_TRUE(g.w.test.StepUntil([&] { return g.w.world().activeSceneIndex == GameScenes::City; }, 600));
}
}  // namespace
