// The form operations the session needs: releasing held touch buttons, the
// forms' main cameras, the camera reset after a pause, and the control sets.
// The transformations themselves come with the forms subject.
#include "platform/engine/GameObject.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

void GameManager::DisconnectStickyInput() {
    if (ShootButton) ShootButton->ReleaseAllTouches();
    if (SprintButton) SprintButton->ReleaseAllTouches();
}

void GameManager::EnableDisablePlayerMainCameras(bool state) {
    if (PlayerRobotMode) SetActive(RobotCamera, state);
    if (PlayerCarMode) SetActive(CarCamera, state);
    if (PlayerFlightMode) SetActive(FlyingCarCamera, state);
    if (PlayerTigerMode) SetActive(TigerCamera, state);
    if (PlayerBikeMode) SetActive(BikeCamera, state);
    if (PlayerRickshawMode) SetActive(RickshawCamera, state);
}

void GameManager::ShowActiveFormControls(bool state) {
    if (PlayerRobotMode) SetActive(RobotControls, state);
    if (PlayerCarMode) SetActive(CarControls, state);
    if (PlayerFlightMode) SetActive(FlyingCarControls, state);
    if (PlayerTigerMode) SetActive(TigerControls, state);
    if (PlayerBikeMode) SetActive(BikeControls, state);
    if (PlayerRickshawMode) SetActive(RickshawControls, state);
}

void GameManager::ResetCamera() {
    if (!PlayerRobotMode) return;
    if (OnQuest) {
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

// The minimap package comes with the forms subject; until then there is no big map to hide.
void GameManager::HideBigMap() {}
