// The tutorial scene's panels: the opening window, the lesson panel and the
// closing window, with the buttons that reach the hub's entry points.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "scenes/tutorial/TutorialScene.h"
#include "session/GameManager.h"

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

void BuildTutorialPanels(GameManager& hub, Transform& canvas) {
    hub.TutorialStartWindow = &Window("TutorialStartWindow", canvas, "TRAINING GROUND",
                                      "Learn to fight, shoot and transform before you hit the streets.",
                                      "START", hub, "ActivateTutorial");

    // The lesson: until the guided steps arrive, one button per transformation they teach.
    Image& lesson = ui::Picture("TutorialUI", canvas, At(0.5f, 1, 0, -20, 1800, 200), kPanel, "Panel");
    ui::Label("TutorialUIText", lesson.transform(), At(0.5f, 1, 0, -40, 1700, 60),
              "Punch, shoot the targets, then try each transformation.", 36);
    const struct {
        const char* name;
        const char* label;
        const char* operation;
    } steps[] = {{"TutorialToCarButton", "CAR", "TransformRobotToCarTutorial"},
                 {"TutorialCarToFlyingCarButton", "CAR > FLY", "TransformCarToFlyingCarTutorial"},
                 {"TutorialCarToTigerButton", "CAR > TIGER", "TransformCarToTigerTutorial"},
                 {"TutorialTigerToFlyingCarButton", "TIGER > FLY", "TransformTigerToFlyingCarTutorial"},
                 {"TutorialToRobotButton", "ROBOT", "TransformFlyingCarToRobotTutorial"},
                 {"TutorialFinishButton", "FINISH", "EndTutorial"}};
    float x = -725;
    for (const auto& step : steps) {
        ui::PushButton(step.name, lesson.transform(), At(0.5f, 0, x, 20, 270, 90), step.label)
            .onClick.AddListener(hub, step.operation);
        x += 290;
    }
    lesson.gameObject->SetActive(false);
    hub.TutorialUI = lesson.gameObject;

    // The guided tutorial's own component lands on this object with its steps.
    GameObject& manager = GameObject::Create("TutorialManager");
    manager.SetActive(false);
    hub.TutorialManager = &manager;

    GameObject& end = Window("TutorialEndWindow", canvas, "WELL DONE", "The city is waiting for you.",
                             "CONTINUE", hub, "MoveOnFromTutorial");
    end.SetActive(false);
    hub.TutorialEndWindow = &end;
}
