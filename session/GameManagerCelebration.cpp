// The power-up sequence after a completed quest, the celebration of the
// active form, and the delayed collectable notice.
#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "quests/QuestPlayer.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
void SetAll(std::initializer_list<Ref<GameObject>> objects, bool active) {
    for (const Ref<GameObject>& o : objects) SetActive(o, active);
}

// The flag goes to the first Animator found on the robot or below it; a null robot, or one without
// an Animator, is passed over.
void SetRobotDance(const Ref<GameObject>& robot, bool dancing) {
    if (auto* animator = robot ? robot->GetComponentInChildren<Animator>() : nullptr) animator->SetBool("Dance", dancing);
}

void SetCarDrag(const Ref<GameObject>& car, float drag) {
    if (auto* body = car ? car->GetComponentInChildren<Rigidbody>() : nullptr) body->drag = drag;
}
}  // namespace

// Timeline in seconds from the call: the window opens at 2.5, Celebration starts at 7.5, the
// congratulation shows from 15.5 to 27.5, and then the controls return. Input is released once,
// before the window opens, after the active form's controls are told to hide.
Coroutine GameManager::ShowPlayerPowerUp() {
    co_await WaitForSeconds(2.5f);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->SlowDownBGVolume();
    ShowActiveFormControls(false);
    DisableAllInputs();
    SetActive(PowerUpWindow, true);
    PlayOnHubSource(MissionAccomplishedClip);
    co_await WaitForSeconds(5.0f);
    // Started but not awaited: its 20 seconds run beside the 8 + 12 waited here, so both end at
    // about 27.5. A change to one length needs the same change in the other, or the controls come
    // back while the celebration camera is still on.
    StartCoroutine(Celebration());
    co_await WaitForSeconds(8.0f);
    SetActive(Congratulation, true);
    co_await WaitForSeconds(12.0f);
    SetActive(Congratulation, false);
    ShowActiveFormControls(true);
    // The form flag is read after all the waits, so the particles follow the form held now, not
    // the one at the start.
    if (PlayerRobotMode) SetActive(PowerUpParticle, true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->UpBGVolume();
    for (const Ref<GameObject>& button : ButtonsToDisableEnableDuringQuest) SetActive(button, true);
    EnableVehicleKinematic(false);  // the completion froze the car: it drives on with the controls
}

// The number is ignored, and the caller does not wait for the sequence.
void GameManager::FlashPowerUpText(int) { StartCoroutine(ShowPlayerPowerUp()); }

// The form must not change while this runs: the flags choose the branch at the start, and the
// closing EnableDisableCelCam reads them again to find the camera to switch off. With no flag set
// nothing is waited for, and the cameras swap back at once.
Coroutine GameManager::Celebration() {
    EnableDisableCelCam(true);
    EnableDisablePlayerMainCameras(false);
    SetActive(PowerUpWindow, false);

    // One branch: the first form whose flag is set.
    if (PlayerRobotMode) {
        SetRobotDance(RobotPlayer, true);
        SetAll({confetti1, confetti2, confetti3, confetti4, Audiance}, true);
        co_await WaitForSeconds(20.0f);
        SetAll({confetti1, confetti2, confetti3, confetti4, Audiance}, false);
        SetRobotDance(RobotPlayer, false);
    } else if (PlayerCarMode) {
        SetCarDrag(CarPlayer, 100);  // the car stops for its applause
        SetAll({AudianceCar, carconfetti1, carconfetti2}, true);
        co_await WaitForSeconds(20.0f);
        SetAll({AudianceCar, carconfetti1, carconfetti2}, false);
        // The drag returns to this fixed figure, not to a remembered one.
        SetCarDrag(CarPlayer, 0.01f);
    } else if (PlayerFlightMode) {
        SetAll({AudianceFlying, jetconfetti1, jetconfetti2}, true);
        co_await WaitForSeconds(20.0f);
        SetAll({AudianceFlying, jetconfetti1, jetconfetti2}, false);
    } else if (PlayerTigerMode) {
        SetAll({Lionconfetti1, Lionconfetti2, Audiancelion}, true);
        co_await WaitForSeconds(20.0f);
        SetAll({Lionconfetti1, Lionconfetti2, Audiancelion}, false);
    } else if (PlayerBikeMode) {
        SetAll({BikeConfetti1, BikeConfetti2}, true);
        co_await WaitForSeconds(20.0f);
        SetAll({BikeConfetti1, BikeConfetti2}, false);
    } else if (PlayerRickshawMode) {
        SetAll({RickshawConfetti1, RickshawConfetti2, AudianceRickshaw}, true);
        co_await WaitForSeconds(20.0f);
        SetAll({RickshawConfetti1, RickshawConfetti2, AudianceRickshaw}, false);
    }

    EnableDisableCelCam(false);
    EnableDisablePlayerMainCameras(true);
}

// These tests are independent, unlike the single branch in Celebration: two set flags would switch
// two cameras.
void GameManager::EnableDisableCelCam(bool state) {
    if (PlayerRobotMode) SetActive(RobotFrontCam, state);
    if (PlayerCarMode) SetActive(CarFrontCam, state);
    if (PlayerFlightMode) SetActive(JetFrontCam, state);
    if (PlayerTigerMode) SetActive(LionFrontCam, state);
    if (PlayerBikeMode) SetActive(BikeFrontCam, state);
    if (PlayerRickshawMode) SetActive(RickshawFrontCamConfetti, state);
}

// Message and clip are taken by value because the coroutine uses them after the wait, when the
// caller's own may be gone.
Coroutine GameManager::EnableCollectablePopup(std::string message, std::shared_ptr<AudioClip> playableClip,
                                              float timeToWait) {
    co_await WaitForSeconds(timeToWait);
    // The quest is looked up after the wait, so the notice goes to the one current by then;
    // without a quest the clip still plays.
    if (auto* quest = QuestObject ? QuestObject->GetComponent<QuestPlayer>() : nullptr)
        quest->EnableCollectablePopup(message, playableClip);
    PlayOnHubSource(playableClip);
}
