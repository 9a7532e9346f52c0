// The hub's operations around the forms: releasing held touch buttons, the
// active form's cameras and controls, the button sets and the burst that the
// transformations show 1 s late, freezing the car, the camera reset after a
// pause, the flying car's camera lock and the big map.
#include "forms/FormParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/drone/DroneFollowCamera.h"
#include "platform/packages/minimap/MinimapView.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
// Shows or hides one part of every form whose flag is set.
template <class Pick>
void ShowOfActiveForms(GameManager& hub, bool state, Pick pick) {
    // The mode flags decide here, not ActivePlayer. With no flag set nothing changes, and with two
    // set both forms' parts are switched, so a transformation has to clear the old flag as well as
    // set the new one.
    for (Form form : AllForms) {
        FormParts parts = PartsOf(hub, form);
        if (parts.flag) SetActive(pick(parts), state);
    }
}

// The true argument includes inactive children, so the follow camera is found even while its
// object is hidden. Gives null when the reference is unset or has no such component; both callers
// test for it.
DroneFollowCamera* FlyingCamera(const Ref<GameObject>& cameraObject) {
    return cameraObject ? cameraObject->GetComponentInChildren<DroneFollowCamera>(true) : nullptr;
}
}  // namespace

// Each button is tested by itself, so a scene with only one of them still gets that one released.
void GameManager::DisconnectStickyInput() {
    if (ShootButton) ShootButton->ReleaseAllTouches();
    if (SprintButton) SprintButton->ReleaseAllTouches();
}

// Showing the main camera does not hide the front one, or the reverse: a caller that swaps the two
// views must make both calls, with opposite states.
void GameManager::EnableDisablePlayerMainCameras(bool state) {
    ShowOfActiveForms(*this, state, [](FormParts& p) -> Ref<GameObject>& { return p.camera; });
}

void GameManager::EnableDisablePlayerFrontCameras(bool state) {
    ShowOfActiveForms(*this, state, [](FormParts& p) -> Ref<GameObject>& { return p.frontCamera; });
}

void GameManager::ShowActiveFormControls(bool state) {
    ShowOfActiveForms(*this, state, [](FormParts& p) -> Ref<GameObject>& { return p.controls; });
}

// These take no arguments, so they can be run by their published names after a delay. The bike and
// the rickshaw need none of their own, because their rows name Car in buttonsAfter.
void GameManager::ActivateRobotTransformationButtons() { SetActive(RobotTransformationButtons, true); }
void GameManager::ActivateCarTransformationButtons() { SetActive(CarTransformationButtons, true); }
void GameManager::ActivateFlyingCarTransformationButtons() { SetActive(FlyingCarTransformationButtons, true); }
void GameManager::ActivateTigerTransformationButtons() { SetActive(TigerTransformationButtons, true); }
void GameManager::TurnOffTransformationParticles() { SetActive(TransformationParticles, false); }

// True freezes the car and false frees it, body and sounds together. Outside car mode the call
// does nothing, so PlayerCarMode must already be set when it is made.
void GameManager::EnableVehicleKinematic(bool state) {
    if (!PlayerCarMode) return;  // the ridden vehicles are held by their drag instead
    if (auto* body = CarPlayer ? CarPlayer->GetComponent<Rigidbody>() : nullptr) body->isKinematic = state;
    // The lookup runs until it succeeds and the result is then kept. While the child is missing,
    // each call in car mode searches and logs again, but the body is still frozen or freed.
    if (!VehicleAudioSources && CarPlayer) {
        if (Transform* sounds = CarPlayer->transform.Find("All Audio Sources"))
            VehicleAudioSources = sounds->gameObject;
        else
            Debug::LogError("GameManager: the car has no \"All Audio Sources\"; its sounds are left as they are");
    }
    SetActive(VehicleAudioSources, !state);  // the engine falls silent while the car is frozen
}

// Turns the robot's view to the current quest target or, without one, back behind the player.
// Other forms are left as they are.
void GameManager::ResetCamera() {
    if (!PlayerRobotMode) return;
    if (OnQuest) {
        // The order is the priority: the first target that is set and active in the hierarchy
        // wins. With QuestObject hidden and both others active, the view turns to
        // QuestStarterObject. If none is active, the code falls through to the player lock below.
        for (const Ref<GameObject>& target : {QuestObject, QuestStarterObject, QuestDeliveryObject}) {
            if (target && target->ActiveInHierarchy()) {
                RotateTowardEnemies(target->transform);
                return;
            }
        }
    }
    if (auto* camera = RobotCamera ? RobotCamera->GetComponentInChildren<ThirdPersonCamera>() : nullptr)
        camera->LockToPlayer();
}

// UnlockTime is in seconds from this call. The unlock is scheduled even when no camera is found,
// and looks the camera up again when it runs.
void GameManager::LockFlyingCarCamera(float UnlockTime) {
    if (DroneFollowCamera* camera = FlyingCamera(FlyingCarCamera)) camera->forceMovement = true;
    Invoke("UnlockFlyingCarCamera", UnlockTime);
}

void GameManager::UnlockFlyingCarCamera() {
    if (DroneFollowCamera* camera = FlyingCamera(FlyingCarCamera)) camera->forceMovement = false;
}

void GameManager::HideBigMap() {
    if (MapUI) MapUI->SwitchBigMap(false);
}

void GameManager::PublishForms(Publisher<GameManager>& p) {
    // The strings are the names that delayed calls use, such as "BikeCutsceneoff" and
    // "UnlockFlyingCarCamera". When a method is renamed, keep its string or change every user of
    // it too. ShowActiveFormControls is not in the list, so it cannot be reached by name through
    // it.
    p.Op("TransformRobotToCar", &GameManager::TransformRobotToCar)
        .Op("TransformRobotToFlyingCar", &GameManager::TransformRobotToFlyingCar)
        .Op("TransformRobotToTiger", &GameManager::TransformRobotToTiger)
        .Op("TransformCarToRobot", &GameManager::TransformCarToRobot)
        .Op("TransformCarToFlyingCar", &GameManager::TransformCarToFlyingCar)
        .Op("TransformCarToTiger", &GameManager::TransformCarToTiger)
        .Op("TransformFlyingCarToCar", &GameManager::TransformFlyingCarToCar)
        .Op("TransformFlyingCarToRobot", &GameManager::TransformFlyingCarToRobot)
        .Op("TransformFlyingCarToTiger", &GameManager::TransformFlyingCarToTiger)
        .Op("TransformTigerToRobot", &GameManager::TransformTigerToRobot)
        .Op("TransformTigerToCar", &GameManager::TransformTigerToCar)
        .Op("TransformTigerToFlyingCar", &GameManager::TransformTigerToFlyingCar)
        .Op("TransformRobotToBike", &GameManager::TransformRobotToBike)
        .Op("TransformBikeToRobot", &GameManager::TransformBikeToRobot)
        .Op("TransformRobotToRickshaw", &GameManager::TransformRobotToRickshaw)
        .Op("TransformRickshawToRobot", &GameManager::TransformRickshawToRobot)
        .Op("ActivateRobotTransformationButtons", &GameManager::ActivateRobotTransformationButtons)
        .Op("ActivateCarTransformationButtons", &GameManager::ActivateCarTransformationButtons)
        .Op("ActivateFlyingCarTransformationButtons", &GameManager::ActivateFlyingCarTransformationButtons)
        .Op("ActivateTigerTransformationButtons", &GameManager::ActivateTigerTransformationButtons)
        .Op("TurnOffTransformationParticles", &GameManager::TurnOffTransformationParticles)
        .Op("DisconnectStickyInput", &GameManager::DisconnectStickyInput)
        .Op("EnableVehicleKinematic", &GameManager::EnableVehicleKinematic)
        .Op("EnableDisablePlayerMainCameras", &GameManager::EnableDisablePlayerMainCameras)
        .Op("EnableDisablePlayerFrontCameras", &GameManager::EnableDisablePlayerFrontCameras)
        .Op("ResetCamera", &GameManager::ResetCamera)
        .Op("LockFlyingCarCamera", &GameManager::LockFlyingCarCamera)
        .Op("UnlockFlyingCarCamera", &GameManager::UnlockFlyingCarCamera)
        .Op("BikeCutsceneon", &GameManager::BikeCutsceneon)
        .Op("BikeCutsceneoff", &GameManager::BikeCutsceneoff)
        .Op("HideBigMap", &GameManager::HideBigMap);
    ShowHubField(p, "ActivePlayer", &FormFields::ActivePlayer);
}
