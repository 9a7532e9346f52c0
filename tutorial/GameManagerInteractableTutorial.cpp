// The intro fly-through of the city's first visits and the hint box.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
// Returns null for an index outside the list, so callers need a single test. The pointer leads
// into the list itself and holds only while the list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}

// The current shot's voice clip, then 2 s more.
Coroutine PlayShotClip(GameManager& hub) {
    const std::shared_ptr<AudioClip>* clip = At(hub.InteractableTutorialClips, hub.InteractableWindowCounter);
    // A shot without a clip counts as 0 s and is still held for 2 s; a clip of 3.5 s gives 5.5 s.
    float length = clip && *clip ? (*clip)->length() : 0.0f;
    // Without an audio source nothing sounds, but the wait below keeps its length and the shots
    // their pace.
    if (clip && *clip && hub.InteractableTutorialAudioSource)
        hub.InteractableTutorialAudioSource->PlayOneShot(*clip);
    co_await WaitForSeconds(length + 2.0f);
}
}  // namespace

// A shot without a line keeps the text of the one before.
void GameManager::ShowTutorialLine(int shot) {
    if (InteractableTutorialDialogText) {
        if (const std::string* line = At(InteractableTutorialTexts, shot))
            InteractableTutorialDialogText->text = *line;
    }
}

// Shows the shot the counter stands at, then awaits the next step, which awaits the one after it,
// so the whole fly-through is one chain of nested coroutines.
Coroutine GameManager::ActivateInteractableTutorial() {
    InteractableTutorialPlaying = true;
    if (const Ref<GameObject>* camera = At(InteractableTutorialCameras, InteractableWindowCounter))
        SetActive(*camera, true);
    ShowTutorialLine(InteractableWindowCounter);
    SetActive(InteractableTutorialObject, true);
    co_await WaitForSeconds(1.0f);
    co_await PlayShotClip(*this);
    co_await InteractableTutorialNextStep();
}

// Moves on by one shot and then awaits itself for the next; the nesting is as deep as there are
// shots left.
Coroutine GameManager::InteractableTutorialNextStep() {
    // With five cameras the fly-through ends when the counter is 4. The size is cast before the
    // subtraction, so an empty list gives -1 and ends at once, where an unsigned size would wrap
    // to a huge number.
    if (InteractableWindowCounter >= static_cast<int>(InteractableTutorialCameras.size()) - 1) {
        SkipInteractableTutorial();  // the last shot has been shown
        co_return;
    }
    // The old index is kept to switch its camera off: from shot 2, previous is 2 and the counter
    // becomes 3.
    const int previous = InteractableWindowCounter++;
    ShowTutorialLine(InteractableWindowCounter);
    SetActive(InteractableTutorialCameras[InteractableWindowCounter], true);
    SetActive(InteractableTutorialCameras[previous], false);
    // Later shots wait 2 s before the voice, the first only 1 s. With a 3 s clip, a later shot
    // lasts 7 s in all and the first 6 s.
    co_await WaitForSeconds(2.0f);
    co_await PlayShotClip(*this);
    co_await InteractableTutorialNextStep();
}

// Serves both the skip and the natural end. At the natural end it is called from within the
// fly-through's own steps, so stopping the coroutine comes last, when everything else is done.
void GameManager::SkipInteractableTutorial() {
    if (auto* camera = RobotCamera ? RobotCamera->GetComponentInChildren<Camera>(true) : nullptr)
        camera->farClipPlane = 1000;
    SetActive(InteractableTutorialObject, false);
    if (TPI) TPI->haltCameraInput = true;  // until the master user interface opens
    InteractableTutorialPlaying = false;
    // A preference that was never written reads as 0 and counts as the first run, which delays the
    // master interface by 5 s.
    if (PlayerPrefs::GetInt(PrefKeys::GamePlayFirstRun, 0) == 0)
        Invoke("ActivateMasterUIDelay", 5);
    else
        ActivateMasterUIDelay();
    // No later shot, clip or second skip.
    if (flyThrough_) StopCoroutine(flyThrough_);
}

// Opens the hint box if it is closed and puts in the message for the number given. A box that is
// already open just changes its text.
void GameManager::ShowInteractableTutorialBox(int MessageIdentifier) {
    if (InteractableTutorialWindow && !InteractableTutorialWindow->ActiveSelf())
        InteractableTutorialWindow->SetActive(true);
    // Stays null for a number without a message, and the text is then left alone.
    const char* message = nullptr;
    switch (MessageIdentifier) {
        case 1:
            message = "Use The Food Stand To Recharge Health.";
            break;
        case 2:
            message = "Use The Energy Charger To Recharge AMMO And Energy For Special Moves.";
            break;
        case 3:
            message = "Use The ATMs Around The City To Collect Coins.";
            break;
        case 4:
            message = "Go To An Energy Charger To Restore Energy For Special Moves.";
            break;
        case 5:
            message = "Go To An Energy Charger To Recharge AMMO.";
            break;
        // Beyond the text, this hint shows a pointer, which nothing in this method hides again,
        // and plays a clip.
        case 6:
            message = "Use This Button To Toggle Road Path Assist On And Off While On Missions";
            SetActive(NavTogglePointer, true);
            PlayOnHubSource(NavToggleClip);
            break;
        case 7:
            message = "Use The Cell Phone Button To Play Mission!";
            PlayOnHubSource(CallRejectClip);
            break;
        case 8:
            message =
                "If You Hit Or Run Into Mob Gangsters, They Will Attack You, You Can Shoot Them To Earn Cash "
                "And "
                "Respect!";
            break;
        default:
            break;  // opens the window and leaves its text
    }
    // Without a text object the box, pointer and clip of the hint still work.
    if (message && InteractableTutorialText) InteractableTutorialText->text = message;
}

// Also registers the guided tutorial's entry points and transformations, whose bodies stand in the
// other GameManager sources of the tutorial.
void GameManager::PublishTutorial(Publisher<GameManager>& p) {
    p.Op("ActivateInteractableTutorial", &GameManager::ActivateInteractableTutorial)
        .Op("InteractableTutorialNextStep", &GameManager::InteractableTutorialNextStep)
        .Op("SkipInteractableTutorial", &GameManager::SkipInteractableTutorial)
        .Op("ShowInteractableTutorialBox", &GameManager::ShowInteractableTutorialBox)
        .Op("ActivateTutorial", &GameManager::ActivateTutorial)
        .Op("EndTutorial", &GameManager::EndTutorial)
        .Op("MoveOnFromTutorial", &GameManager::MoveOnFromTutorial)
        .Op("TransformRobotToCarTutorial", &GameManager::TransformRobotToCarTutorial)
        .Op("TransformCarToFlyingCarTutorial", &GameManager::TransformCarToFlyingCarTutorial)
        .Op("TransformCarToTigerTutorial", &GameManager::TransformCarToTigerTutorial)
        .Op("TransformTigerToFlyingCarTutorial", &GameManager::TransformTigerToFlyingCarTutorial)
        .Op("TransformFlyingCarToRobotTutorial", &GameManager::TransformFlyingCarToRobotTutorial);
    // The counter is a member of InteractableTutorialFields, so its pointer has that struct's type
    // and goes through ShowHubField, not Field.
    ShowHubField(p, "InteractableWindowCounter", &InteractableTutorialFields::InteractableWindowCounter);
}
