/*
 * Runs the lesson by polling: each frame Update works out the shown form and the fallen targets
 * afresh, then passes two facts, targets down and all forms toured, to the button and text
 * methods. No transformation has to report here, since a change is noticed by comparing the shown
 * player object with ShownForm. Visited is the only progress kept, and it only grows. FollowForm
 * has to run before the rest of the frame's work, because the buttons and the text both read
 * ShownForm.
 */
#include "tutorial/TrainingLesson.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"
#include "tutorial/TrainingTarget.h"

namespace {
constexpr Form kTouredForms[] = {Form::Robot, Form::Car, Form::FlyingCar, Form::Tiger};

bool Toured(const FormSet& visited) {
    for (Form f : kTouredForms)
        if (!visited.Has(f)) return false;
    return true;
}

// The form whose player object is shown (the robot when none is).
Form ShownFormOf(GameManager& hub) {
    // The first match in the table's order wins if two player objects are active at once.
    for (Form f : kTouredForms)
        if (GameObject* player = PartsOf(hub, f).player.get(); player && player->ActiveSelf()) return f;
    return Form::Robot;
}
}  // namespace

void TrainingLesson::Update() {
    // Pause (and any screen that stops time) lays itself over the lesson; its buttons wait.
    if (CanvasGroup* group = Panels.get()) group->interactable = Time::timeScale() > 0;
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    // The opening and closing windows keep the controls away (a resume from the pause brings them back).
    if ((hub->TutorialStartWindow && hub->TutorialStartWindow->ActiveSelf()) ||
        (hub->TutorialEndWindow && hub->TutorialEndWindow->ActiveSelf()))
        SetActive(hub->UserControlsTutorial, false);

    Form form = ShownFormOf(*hub);
    // ShownForm and Visited both start at the robot, so the first frame with the robot shown
    // changes no controls.
    if (form != ShownForm) FollowForm(form);
    // Counted anew every frame, so a target is never added twice.
    TargetsHit = 0;
    for (const Ref<TrainingTarget>& target : Targets)
        if (target && target->Hit) ++TargetsHit;
    // An empty list counts as all down (0 == 0). A null entry adds to the size but can never be
    // hit, so it holds the lesson at the targets.
    const bool targetsDown = TargetsHit == static_cast<int>(Targets.size());
    const bool toured = Toured(Visited);
    OfferButtons(targetsDown, toured);
    Instruct(targetsDown, toured);
}

// The tutorial's transformations leave the new form's controls to the lesson.
void TrainingLesson::FollowForm(Form form) {
    ShownForm = form;
    Visited.bits |= FormSet{form}.bits;
    GameManager& hub = *GameManager::Instance;
    // Goes through all four forms, so the old form's controls go off in the same pass that brings
    // up the new one's.
    for (Form f : kTouredForms) SetActive(PartsOf(hub, f).controls, f == form);
}

// The steps that start from the shown form, then FINISH, side by side in the middle of the panel.
void TrainingLesson::OfferButtons(bool targetsDown, bool toured) {
    std::vector<GameObject*> offered;
    for (const Step& step : Steps) {
        const bool shown = targetsDown && step.From == ShownForm;
        // Set for every step each frame, so buttons of the form just left disappear too.
        SetActive(step.Button, shown);
        if (shown && step.Button) offered.push_back(step.Button.get());
    }
    const bool finish = toured && ShownForm == Form::Robot;
    SetActive(FinishButton, finish);
    if (finish && FinishButton) offered.push_back(FinishButton.get());
    // Centres the row on x = 0: at a spacing of 290, one button sits at 0, two at -145 and 145,
    // three at -290, 0 and 290. An empty row skips the loop, so size() - 1 cannot wrap.
    for (size_t i = 0; i < offered.size(); ++i)
        if (auto* place = offered[i]->GetComponent<RectTransform>())
            place->anchoredPosition.x = (static_cast<float>(i) - (offered.size() - 1) * 0.5f) * ButtonSpacing;
}

void TrainingLesson::Instruct(bool targetsDown, bool toured) {
    Text* text = InstructionText.get();
    if (!text) return;
    if (!targetsDown) {
        text->text = "Knock down the red targets:\nshoot with FIRE, or PUNCH them.\nDown: " +
                     std::to_string(TargetsHit) + " / " + std::to_string(Targets.size());
        return;
    }
    switch (ShownForm) {
        case Form::Car:
            text->text = Visited.Has(Form::Tiger) ? "You are a car.\nPress FLY to take off."
                                                  : "You are a car.\nPress FLY to take off,\nor TIGER to run.";
            break;
        case Form::Tiger: text->text = "You are a tiger.\nPress FLY to take off."; break;
        case Form::FlyingCar: text->text = "You are flying.\nPress ROBOT to land."; break;
        // The robot's case: the tour is complete, only part of it is done, or it has not begun.
        default:
            if (toured)
                text->text = "Training complete!\nPress FINISH for the city.";
            else if (Visited.Has(Form::Car))
                text->text = "One form to go:\npress CAR, then TIGER.";
            else
                text->text = "All targets down!\nNow press CAR to drive.";
            break;
    }
}

void TrainingLesson::Publish(Publisher<TrainingLesson>& p) {
    p.Field("InstructionText", &TrainingLesson::InstructionText)
        .Field("FinishButton", &TrainingLesson::FinishButton)
        .Field("TargetsHit", &TrainingLesson::TargetsHit);
}
