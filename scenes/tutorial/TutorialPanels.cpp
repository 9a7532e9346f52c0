// The tutorial scene's panels: the opening window, the lesson panel and the
// closing window, with the buttons that reach the hub's entry points, and the
// lesson that runs the panel.
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "scenes/tutorial/TutorialScene.h"
#include "session/GameManager.h"
#include "tutorial/TrainingLesson.h"

using ui::At;

namespace {
constexpr Color kPanel{0.08f, 0.12f, 0.22f, 0.92f};

GameObject& Window(const std::string& name, Transform& canvas, const std::string& title,
                   const std::string& text, const std::string& button, GameManager& hub,
                   const std::string& operation) {
    Image& window = ui::Picture(name, canvas, At(0.5f, 0.5f, 0, 0, 1100, 520), kPanel, "Panel");
    ui::Label(name + "Title", window.transform(), At(0.5f, 1, 0, -70, 1000, 100), title, 72,
              Color(1, 0.85f, 0.2f, 1));
    ui::Label(name + "Text", window.transform(), At(0.5f, 0.5f, 0, 20, 1000, 160), text, 40);
    ui::PushButton(name + "Button", window.transform(), At(0.5f, 0, 0, 50, 420, 110), button)
        .onClick.AddListener(hub, operation);
    return *window.gameObject;
}
}  // namespace

void BuildTutorialPanels(GameManager& hub, Transform& canvas, const std::vector<Ref<TrainingTarget>>& targets) {
    hub.TutorialStartWindow = &Window("TutorialStartWindow", canvas, "TRAINING GROUND",
                                      "Learn to fight, shoot and transform before you hit the streets.",
                                      "START", hub, "ActivateTutorial");

    // The lesson, at the top between the health bars and the coins, clear of the HUD.
    auto& lesson = canvas.gameObject->AddComponent<TrainingLesson>();
    lesson.Panels = &canvas.gameObject->AddComponent<CanvasGroup>();
    lesson.Targets = targets;
    Image& panel = ui::Picture("TutorialUI", canvas, At(0.5f, 1, 0, -20, 620, 260), kPanel, "Panel");
    lesson.InstructionText = &ui::Label("TutorialUIText", panel.transform(), At(0.5f, 1, 0, -10, 590, 140), "", 28);
    const struct {
        const char* name;
        const char* label;
        const char* operation;
        Form from;
    } steps[] = {{"TutorialToCarButton", "CAR", "TransformRobotToCarTutorial", Form::Robot},
                 {"TutorialCarToFlyingCarButton", "FLY", "TransformCarToFlyingCarTutorial", Form::Car},
                 {"TutorialCarToTigerButton", "TIGER", "TransformCarToTigerTutorial", Form::Car},
                 {"TutorialTigerToFlyingCarButton", "FLY", "TransformTigerToFlyingCarTutorial", Form::Tiger},
                 {"TutorialToRobotButton", "ROBOT", "TransformFlyingCarToRobotTutorial", Form::FlyingCar}};
    for (const auto& step : steps) {
        Button& button = ui::PushButton(step.name, panel.transform(), At(0.5f, 0, 0, 15, 270, 90), step.label);
        button.onClick.AddListener(hub, step.operation);
        button.gameObject->SetActive(false);
        lesson.Steps.push_back({button.gameObject, step.from});
    }
    Button& finish = ui::PushButton("TutorialFinishButton", panel.transform(), At(0.5f, 0, 0, 15, 270, 90), "FINISH",
                                    Color(0.15f, 0.6f, 0.25f, 0.95f));
    finish.onClick.AddListener(hub, "EndTutorial");
    finish.gameObject->SetActive(false);
    lesson.FinishButton = finish.gameObject;
    panel.gameObject->SetActive(false);
    hub.TutorialUI = panel.gameObject;

    // The guided tutorial's own component lands on this object with its steps.
    GameObject& manager = GameObject::Create("TutorialManager");
    manager.SetActive(false);
    hub.TutorialManager = &manager;

    GameObject& end = Window("TutorialEndWindow", canvas, "WELL DONE", "The city is waiting for you.",
                             "CONTINUE", hub, "MoveOnFromTutorial");
    end.SetActive(false);
    hub.TutorialEndWindow = &end;
}
