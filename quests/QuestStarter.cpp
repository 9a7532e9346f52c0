/*
 * Runs the meeting with a quest giver from the player's arrival to the start of the fight.
 * OnEnable shows the character and listens for the end of the cutscene; the trigger then starts a
 * chain of dialog lines, each scheduling the next through Invoke. PlayVideo either plays the
 * quest's cutscene, whose stop notification leads through StopVideo to StartQuest, or calls
 * StartQuest directly. StartQuest restores the cameras, informs the hub and deactivates the giver,
 * and OnDisable then resets the state for the next meeting.
 */
#include "quests/QuestStarter.h"

#include <algorithm>

#include "enemies/EnemiesSpawnScript.h"
#include "forms/FormParts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "quests/QuestActorSupport.h"
#include "session/GameManager.h"
#include "tutorial/EnableFocusCamera.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

using namespace questactors;

namespace {
constexpr float kStoppedDrag = 100;  // holds a ridden bike or rickshaw still while its camera is off
constexpr float kRidingDrag = 0.01f;

// Gives null for an index outside the list as well as for an empty entry, so a wrong number in the
// quest data becomes a missing object and not an invalid access. With three entries, -1 and 3 both
// give null. The sign is tested before the cast, which would turn -1 into a huge index.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

void SetDrag(const Ref<GameObject>& vehicle, float drag) {
    if (auto* body = vehicle ? vehicle->GetComponentInChildren<Rigidbody>(true) : nullptr) body->drag = drag;
}

// The argument is passed on unchanged, not inverted: PlayVideo passes false before the cutscene
// and StopVideo passes true after it.
void DisableDroids(bool enable) {
    if (EnemiesSpawnScript* spawner = EnemiesSpawnScript::Instance.get()) spawner->EnableDisableDroid(enable);
}
}  // namespace

void QuestStarter::OnEnable() {
    GameObject* character = At(Characters, CharacterNumber);
    if (character) {
        HumanAnimator = character->GetComponentInChildren<Animator>(true);
        character->SetActive(true);
    } else {
        Debug::LogWarning("QuestStarter: no character " + std::to_string(CharacterNumber));
    }
    if (isCutscene)
        if (PlayableDirector* director = CurrentDirector()) {
            // The director itself is remembered because CutSceneIndex can change before OnDisable,
            // which must unsubscribe from this one and not from whichever is current by then.
            subscribed_ = director;
            subscription_ = director->stopped.Subscribe([this, director] { StopVideo(director); }, this);
        }
    if (enableFocusCamera) enableFocusCamera->SetEnabled(isAgentLocation);
    SetActive(Particles, isAgentLocation);
    SecretModeTimer = GameObject::Find("SecretModeTimer");
}

void QuestStarter::OnTriggerEnter(Collider& other) {
    if (once || !other.CompareTag("Player")) return;
    GameManager* hub = GameManager::Instance.get();
    if (hub) {
        // Stays set through the dialog and the cutscene until the end of StartQuest clears it.
        hub->PlayerInvincible = true;
        SetActive(hub->UserInterface, false);
    }
    SetActive(Cam, true);
    SetActive(Particles, false);
    NextDialog();
    // A second trigger during the talk would otherwise advance Counter and schedule a second chain
    // of lines beside the first.
    once = true;
    if (hub) hub->EnableVehicleKinematic(true);
    LogQuestEvent("AgentLocation");
}

// Each line stays for its own clip; the next-dialog button follows the last
// line's clip. A giver without lines offers the button at once.
void QuestStarter::NextDialog() {
    const int c = Counter;
    // The smaller count wins, so the index below stays inside Dialogs: a NumberOfDialogs of 3 with
    // two texts gives two lines.
    const int lines = std::min(NumberOfDialogs, static_cast<int>(Dialogs.size()));
    if (c >= lines) {
        EnableNextDialogButton();
        return;
    }
    AlternateTalking(HumanAnimator.get(), OddDialog);
    if (DialogText) DialogText->text = Dialogs[static_cast<size_t>(c)];
    // There may be fewer clips than texts; a line without a clip is still shown, just without a
    // voice.
    std::shared_ptr<AudioClip> clip = c < static_cast<int>(DialogClips.size()) ? DialogClips[static_cast<size_t>(c)] : nullptr;
    if (clip && QuestVoiceOverAudioSource) QuestVoiceOverAudioSource->PlayOneShot(clip);
    Counter += 1;
    // With two lines, c = 0 gives 1 >= 2, which is false, so the next line is scheduled; c = 1
    // gives 2 >= 2, so the button follows.
    Invoke(c + 1 >= lines ? "EnableNextDialogButton" : "NextDialogDelay", LengthOf(clip));
}

void QuestStarter::NextDialogDelay() { NextDialog(); }

void QuestStarter::EnableNextDialogButton() { SetActive(NextDialogButton, true); }

void QuestStarter::PlayVideo() {
    SetActive(NextDialogButton, false);
    GameObject* cutscene = isCutscene ? At(CutSceneContainer, CutSceneIndex) : nullptr;
    // A quest without a cutscene comes this way normally; the warning is only for one that expects
    // a cutscene its index does not lead to.
    if (!cutscene) {
        if (isCutscene) Debug::LogWarning("QuestStarter: no cutscene " + std::to_string(CutSceneIndex));
        SetActive(Cam, false);
        StartQuest();
        return;
    }
    SetActive(SecretModeTimer, false);
    const std::string key = PrefKeys::CutscenePlayed(CutSceneIndex);
    // The key is read before it is set below, so the skip button is missing at the first showing
    // and offered from the second on. A cutscene counts as played once it has started, even if it
    // is not watched to the end.
    if (PlayerPrefs::GetInt(key, 0) == 1) SetActive(CutsceneSkipButton, true);
    DisableDroids(false);
    DisablePlayerCameras();
    SetActive(Cam, false);
    // Must be set before the cutscene becomes active, because StopVideo ignores a stop
    // notification while this is false and the quest would then not start.
    cutscenePlaying_ = true;
    SetActive(CutScenes, true);
    cutscene->SetActive(true);
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
    LogQuestEvent("CutSceneStart");
}

void QuestStarter::SkipCutScene() {
    if (GameManager* hub = GameManager::Instance.get()) hub->ChangeSkybox();
    if (PlayableDirector* director = CurrentDirector()) director->Stop();  // its stop notification hands over
    SetActive(CutsceneSkipButton, false);
}

void QuestStarter::StopVideo(PlayableDirector*) {
    if (!cutscenePlaying_) return;  // hiding the cutscene below stops its director again
    cutscenePlaying_ = false;
    // Hides the whole container, not just the current entry, so the result does not depend on
    // CutSceneIndex.
    for (const Ref<GameObject>& cutscene : CutSceneContainer) SetActive(cutscene, false);
    SetActive(CutScenes, false);
    SetActive(SecretModeTimer, true);
    // The temporary listener goes off before StartQuest turns the player cameras on again.
    SetActive(TempAudioListener, false);
    if (isCutscene) Invoke("EnablePlayerCameras", 2);
    LogQuestEvent("CutSceneEnd");
    SetActive(CutsceneSkipButton, false);
    DisableDroids(true);
    StartQuest();
}

void QuestStarter::StartQuest() {
    // Also runs when no cutscene was played; it then just sets the cameras and drag to their
    // normal riding state.
    EnablePlayerCameras();
    EnableTransitionCameras();
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    StopTalking(HumanAnimator.get());
    if (GameManager* hub = GameManager::Instance.get()) hub->StartQuest();
    // This leads to OnDisable, which enables the collider again and resets once and Counter, so
    // the giver is ready for its next activation. The lines below still run on the inactive
    // object.
    gameObject->SetActive(false);
    PlayPickupSound();
    if (GameManager* hub = GameManager::Instance.get()) hub->PlayerInvincible = false;
}

void QuestStarter::DisablePlayerCameras() {
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    for (Form form : AllForms) {
        FormParts parts = PartsOf(*hub, form);
        if (!parts.flag) continue;
        SetActive(parts.camera, false);
        // Sits inside the loop so that the listener comes on only if a form was out and its camera
        // went off.
        SetActive(TempAudioListener, true);
        if (form == Form::Bike || form == Form::Rickshaw) SetDrag(parts.player, kStoppedDrag);
    }
}

void QuestStarter::EnablePlayerCameras() {
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    for (Form form : AllForms) {
        FormParts parts = PartsOf(*hub, form);
        if (!parts.flag) continue;
        SetActive(parts.camera, true);
        // Sets a fixed value and does not restore an earlier one, so a drag given to the bike or
        // rickshaw elsewhere is overwritten here.
        if (form == Form::Bike || form == Form::Rickshaw) SetDrag(parts.player, kRidingDrag);
    }
}

bool QuestStarter::EnableTransitionCameras() {
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return false;
    // Pairs each vehicle flag with its camera. A form that is out but has no camera assigned is
    // skipped, so car mode with an empty CarCamTransition returns false if no other shot applies.
    const std::pair<bool, Ref<GameObject>*> shots[] = {
        {hub->PlayerFlightMode, &FlyCarCamTransition}, {hub->PlayerCarMode, &CarCamTransition},
        {hub->PlayerTigerMode, &TigerCamTransition},   {hub->PlayerBikeMode, &BikeCamTransition},
        {hub->PlayerRickshawMode, &RickshwCamTransition}};
    bool shown = false;
    for (const auto& [flag, camera] : shots) {
        if (!flag || !*camera) continue;
        (*camera)->SetActive(true);
        shown = true;
    }
    return shown;
}

void QuestStarter::OnDisable() {
    // Hides every character, since CharacterNumber may have changed after OnEnable showed one.
    for (const Ref<GameObject>& character : Characters) SetActive(character, false);
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
    once = false;
    SetActive(Particles, true);
    Counter = 0;
    if (GameManager* hub = GameManager::Instance.get()) hub->DisconnectStickyInput();
    // Without this, each activation would add another StopVideo handler to the director. Clearing
    // subscribed_ afterwards keeps the old subscription number from being used twice.
    if (PlayableDirector* director = subscribed_.get()) director->stopped.Unsubscribe(subscription_);
    subscribed_ = nullptr;
}

PlayableDirector* QuestStarter::CurrentDirector() const {
    GameObject* cutscene = At(CutSceneContainer, CutSceneIndex);
    return cutscene ? cutscene->GetComponentInChildren<PlayableDirector>(true) : nullptr;
}

void QuestStarter::Publish(Publisher<QuestStarter>& p) {
    // Invoke finds NextDialogDelay, EnableNextDialogButton and EnablePlayerCameras by these
    // strings, so they must match the calls above.
    p.Op("NextDialog", &QuestStarter::NextDialog)
        .Op("NextDialogDelay", &QuestStarter::NextDialogDelay)
        .Op("EnableNextDialogButton", &QuestStarter::EnableNextDialogButton)
        .Op("PlayVideo", &QuestStarter::PlayVideo)
        .Op("SkipCutScene", &QuestStarter::SkipCutScene)
        .Op("StartQuest", &QuestStarter::StartQuest)
        .Op("EnablePlayerCameras", &QuestStarter::EnablePlayerCameras)
        .Op("DisablePlayerCameras", &QuestStarter::DisablePlayerCameras)
        .Op("EnableTransitionCameras", &QuestStarter::EnableTransitionCameras)
        .Field("once", &QuestStarter::once)
        .Field("Counter", &QuestStarter::Counter)
        .Field("CharacterNumber", &QuestStarter::CharacterNumber)
        .Field("isCutscene", &QuestStarter::isCutscene)
        .Field("CutSceneIndex", &QuestStarter::CutSceneIndex);
}
