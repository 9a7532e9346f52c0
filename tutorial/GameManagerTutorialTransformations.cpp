// The guided tutorial's reduced transformations: the form changes, but its
// controls, the hub's form flags and the buttons the lesson manages are left
// to the tutorial's steps.
#include "forms/FormSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
struct TutorialFormChange {
    Form from, to;
    bool hideCrosshair;
    bool carryRain;  // the weather moves over and rides with the new form
    FormSet hideButtons;
    Facing facing;
    bool becomesActive;  // ActivePlayer, and the crosshair back with a gun
};

using enum Form;
constexpr TutorialFormChange kRobotToCar{Robot, Car, true, true, {Car, Robot}, Facing::HeadingOfSource,
                                         false};
constexpr TutorialFormChange kCarToFlyingCar{Car,  FlyingCar, false, true, {Car}, Facing::FlatHeadingOfSource,
                                             false};
constexpr TutorialFormChange kCarToTiger{Car, Tiger, false, false, {Car}, Facing::HeadingOfSource, false};
constexpr TutorialFormChange kTigerToFlyingCar{Tiger, FlyingCar, true, false, {}, Facing::HeadingOfSource,
                                               false};
constexpr TutorialFormChange kFlyingCarToRobot{FlyingCar,         Robot, false, false, {Robot},
                                               Facing::Unchanged, true};

constexpr Vector3 kAbove{0, 2, 0};

void RunTutorialFormChange(GameManager& hub, const TutorialFormChange& c) {
    FormParts from = PartsOf(hub, c.from), to = PartsOf(hub, c.to);
    GameObject* source = from.player.get();
    GameObject* target = to.player.get();
    if (!source || !target) {
        Debug::LogError(
            "GameManager: a tutorial form is missing from the scene; the transformation is skipped");
        return;
    }
    // Only from the form that is shown: from any other the new form would
    // appear beside the one still there (a tiger on the robot's head).
    if (!source->ActiveSelf()) {
        Debug::LogWarning("GameManager: " + source->name + " is not the shown form; the tutorial transformation to " +
                          target->name + " is skipped");
        return;
    }
    if (c.hideCrosshair) SetActive(hub.Crosshair, false);
    SetActive(from.controls, false);
    source->SetActive(false);

    const Vector3 position = source->transform.Position() + kAbove;
    target->transform.SetPosition(position);
    Face(target->transform, source->transform, c.facing);
    ComeToRest(*target);
    ShowInPlaceOf(to, from);
    ShowTransformationBurst(hub, position);
    hub.Invoke("TurnOffTransformationParticles", 1);
    if (c.carryRain) CarryRain(hub, *target, position);
    HideButtonSets(hub, c.hideButtons);
    if (c.becomesActive) {
        hub.ActivePlayer = target;
        if (hub.CurrentGun > 0) SetActive(hub.Crosshair, true);
    }
}
}  // namespace

void GameManager::TransformRobotToCarTutorial() {
    RunTutorialFormChange(*this, kRobotToCar);
}
void GameManager::TransformCarToFlyingCarTutorial() {
    RunTutorialFormChange(*this, kCarToFlyingCar);
}
void GameManager::TransformCarToTigerTutorial() {
    RunTutorialFormChange(*this, kCarToTiger);
}
void GameManager::TransformTigerToFlyingCarTutorial() {
    RunTutorialFormChange(*this, kTigerToFlyingCar);
}
void GameManager::TransformFlyingCarToRobotTutorial() {
    RunTutorialFormChange(*this, kFlyingCarToRobot);
}
