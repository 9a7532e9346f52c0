// Pause, resume, restart and home; the start-up popup and the master user
// interface; the sky cycle; releasing the on-screen controls.
#include "audio/SoundManager.h"
#include "frontend/Loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
constexpr int kMainMenuScene = 3;
constexpr int kCityScene = 5;
}  // namespace

// Resume undoes this step by step, so an object hidden here must be shown there too. Both drop the
// sticky input, so that a control held across the switch does not stay pressed.
void GameManager::Pause() {
    SetActive(IndicatorCanvas, false);
    SetActive(AllControls, false);
    SetActive(NavigationInterface, false);
    SetActive(PauseScreen, true);
    Time::SetTimeScale(0);
    DisconnectStickyInput();
}

void GameManager::Resume() {
    SetActive(PauseScreen, false);
    SetActive(IndicatorCanvas, true);
    SetActive(AllControls, true);
    SetActive(NavigationInterface, true);
    ResetCamera();
    Time::SetTimeScale(1);
    DisconnectStickyInput();
}

void GameManager::Restart() { LoadFromMenu(kCityScene); }

void GameManager::Home() { LoadFromMenu(kMainMenuScene); }

// Nothing is saved here: what play wrote to the store stays.
void GameManager::LoadFromMenu(int sceneIndex) {
    // With no Loader, or no Loading on it, the current scene simply goes on after the log line.
    Loading* loading = Loader ? Loader->GetComponent<Loading>() : nullptr;
    if (!loading) {
        Debug::LogError("GameManager: the Loader has no Loading; cannot load scene " + std::to_string(sceneIndex));
        return;
    }
    // The index goes in first, so that Loading already has it when its object is switched on.
    loading->DefaultSceneIndex = sceneIndex;
    Loader->SetActive(true);
}

void GameManager::ActivateMasterUIDelay() {
    SetActive(GameStartPopup, true);
    PlayOnHubSource(GameStartPopupClip);
    // The popup stays up for as long as its clip lasts; without a clip the delay is 0. The method
    // is named by a string, so renaming it means changing this line too.
    Invoke("ActivateMasterUI", GameStartPopupClip ? GameStartPopupClip->length() : 0.0f);
}

void GameManager::ActivateMasterUI() {
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);
    SetActive(GameStartPopup, false);
    SetActive(MasterUserInterface, true);
    if (TPI) TPI->haltCameraInput = false;  // swipes turn the camera again
    NextQuestApproaching();
    SetActive(BotsSpawner, true);
}

// Applies the sky at index, then moves index on for the next call. With four skies, index 3 gives
// the wet road and wraps to 0; the next call takes the default case, which clears the weather
// again.
void GameManager::ChangeSkybox() {
    const int k = index;
    const int skies = static_cast<int>(SkyboxMaterial.size());
    // An empty list, or an index past its end, changes nothing, not even the index.
    if (k >= skies) return;

    Transform* weather = RainEffects ? &RainEffects->transform : nullptr;
    auto layer = [&](int child, bool on) {
        if (Transform* t = weather ? weather->GetChild(child) : nullptr) t->gameObject->SetActive(on);
    };
    int road = 0;
    switch (k) {
        case 1: SetActive(Light, false); break;  // night: the weather stays as it is
        case 2:
            layer(0, true);
            SetActive(Light, true);
            break;
        case 3:
            layer(1, true);
            layer(2, true);
            layer(0, false);
            SetActive(Light, true);
            road = 1;  // the wet road
            break;
        // Sky 0 and those from 4 up land here. The layers that cases 2 and 3 switched on must all
        // go off, as nothing else in the cycle clears layers 1 and 2.
        default:
            layer(2, false);
            layer(1, false);
            layer(0, false);
            SetActive(Light, true);
            break;
    }
    // Road is 0 in every case but 3, so the next change of sky brings the first texture back.
    if (Road && road < static_cast<int>(RoadTexture.size())) Road->SetTexture("_MainTex", RoadTexture[road]);

    RenderSettings::Current().skybox = SkyboxMaterial[k];
    // The name and picture lists may be shorter than the list of skies; the label or picture then
    // keeps what it showed before.
    if (Skyboxtext && k < static_cast<int>(SkyboxString.size())) Skyboxtext->text = SkyboxString[k];
    if (Skyboxchange && k < static_cast<int>(Skyboxsprite.size())) Skyboxchange->sprite = Skyboxsprite[k];

    index = k + 1 >= skies ? 0 : k + 1;
}

void GameManager::DisableAllInputs() {
    Notification& release = CrossPlatformInputManager::ReleaseNotification();
    // Without listeners nothing at all is released, the vehicle buttons included. With them, the
    // vehicle buttons are reset before the notification goes out.
    if (!release.HasListeners()) return;
    if (vehicleMobileButtons) vehicleMobileButtons->CallOperation("ResetAllInputs");
    release.Raise();
}

void GameManager::UpBGVolume() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->UpBGVolume();
}
