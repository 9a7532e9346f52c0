// The phone calls that offer quests: the two countdowns, ringing, accepting
// (an agent call or a live call with its dialog lines), declining with its
// reminder and re-ring, and the older quest window's buttons.
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "quests/QuestActorSupport.h"
#include "quests/QuestData.h"
#include "quests/QuestStarter.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
// A declined call rings again after this long.
constexpr float kDeclinedReRingSeconds = 60;
// A dialog line without its voice clip stays this long, so it can be read.
constexpr float kSilentLineSeconds = 3;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The countdown's number: the nearest integer, halves to the even neighbour.
std::string CountdownNumber(float seconds) {
    // 2.5 gives 2 and 3.5 gives 4. A timer just past its end, such as -0.3, gives 0 without a
    // minus sign, because the cast to long drops it.
    return std::to_string(static_cast<long>(std::nearbyint(seconds)));
}

float LengthOf(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->length() : 0.0f; }
}  // namespace

// CurrentQuest counts from 0 and the event names from 1: index 2 with the suffix "Fight" gives
// "Quest3Fight".
std::string GameManager::QuestEventName(const std::string& suffix) const {
    return "Quest" + std::to_string(CurrentQuest + 1) + suffix;
}

AudioSource* GameManager::QuestGiverVoice() const {
    return QuestStarterObject ? QuestStarterObject->GetComponentInChildren<AudioSource>(true) : nullptr;
}

// Controls and hold are opposites: showing the controls lets the vehicle go, hiding them holds it.
void GameManager::ShowRiddenControls(bool state) {
    SetActive(UserInterface, state);
    ShowActiveFormControls(state);
    questactors::HoldRiddenVehicle(*this, !state);  // stopped while a call is up
}

// Counts down to the first call. The flag is dropped before ringing, so this timer rings once.
// Death only postpones the ring: the time keeps running, and the first check that finds the player
// alive rings.
void GameManager::CheckCallFirstTime() {
    if ((BikeCutScene && BikeCutScene->ActiveSelf()) || !CallScreenFirstTimeActive || !ShowIncomingQuestTime) return;
    CallScreenTimeFirstTime -= Time::deltaTime();
    SetText(QuestIncomingTimeText, CountdownNumber(CallScreenTimeFirstTime));
    if (CallScreenTimeFirstTime < 0 && !Dead) {
        CallScreenFirstTimeActive = false;
        InitateCallScreen();
    }
}

// Counts down to the later calls and to the repeat of a declined one, once the first countdown is
// over and while no quest runs. Ringing switches this timer off and reloads its default, so it
// stays idle until CancelCallScreen or DeactivateQuest switches it on again.
void GameManager::CheckCallTime() {
    if (CallScreenFirstTimeActive || OnQuest || !ShowIncomingQuestTime || !CallScreenTimeActive) return;
    // After a declined call the number is blank, but the time below still runs.
    SetText(QuestIncomingTimeText, CancelCallWithTimeText ? "" : CountdownNumber(CallScreenTime));
    CallScreenTime -= Time::deltaTime();
    if (CallScreenTime < 0 && !Dead) {
        InitateCallScreen();
        CallScreenTimeActive = false;
        CallScreenTime = _CallScreenTimeDefault;
    }
}

// Puts up the ringing screen with the controls hidden and the vehicle frozen. Clearing
// CallAnswered opens this ring to one answer. Despite its name, isQuestFirstCall is true once the
// quest has rung, so repeats are not logged; CompleteQuest clears it for the next quest.
void GameManager::InitateCallScreen() {
    ShowRiddenControls(false);
    SetActive(CallScreen, true);
    CallAnswered = false;
    DisconnectStickyInput();
    EnableVehicleKinematic(true);
    if (!isQuestFirstCall) {
        isQuestFirstCall = true;
        Analytics::LogEvent(QuestEventName("IncomingCall"));
    }
}

void GameManager::NextCallScreen() {
    // One answer per ring: a second press would open the call twice.
    if (CallAnswered || !CallScreen || !CallScreen->ActiveSelf()) return;
    if (!CurrentQuestData) {
        Debug::LogError("GameManager: no current quest; the call cannot be answered");
        return;
    }
    // Marked only after the quest check: a press that fails there leaves the call unanswered, and
    // CancelCallScreen can still close it.
    CallAnswered = true;
    if (CurrentQuestData->isAgentLocation)
        GoToAgentLocation();
    else
        AgentLiveCallScreen();
}

// Must run before CompleteQuest clears isCallDecline, which tells an answer to the first ring from
// one given after a decline.
void GameManager::LogAcceptCall() {
    Analytics::LogEvent(QuestEventName(isCallDecline ? "AcceptCallAfterDecline" : "AcceptCall"));
}

// Reads out the description for a quest whose giver is met in person. Requires CurrentQuestData,
// which NextCallScreen has checked. OnQuest is left false on purpose of the flow: ActivateQuest,
// which sends the player to the giver, returns at once when it is set.
void GameManager::GoToAgentLocation() {
    QuestData& quest = *CurrentQuestData;
    EnableDisablePlayerMainCameras(false);
    EnableDisablePlayerFrontCameras(true);
    SetText(CallManagerText, quest.QuestDescriptionText);
    SetActive(AgentCallDialogScreen, true);
    SetActive(PhoneCallPopup, false);
    // Hidden until the voice has finished: with a clip of 6 s, EnableContinueButton shows it 6 s
    // from now.
    SetActive(quest.ContinueButton, false);
    AudioSource* voice = QuestGiverVoice();
    if (quest.QuestDescriptionClip && voice) {
        voice->PlayOneShot(quest.QuestDescriptionClip);
        Invoke("EnableContinueButton", quest.QuestDescriptionClip->length());
    } else {
        // Without its voice the description is read at once: the way on must still show.
        EnableContinueButton();
    }
    LogAcceptCall();
}

void GameManager::EnableContinueButton() {
    if (CurrentQuestData) SetActive(CurrentQuestData->ContinueButton, true);
}

// Holds the whole briefing on the phone. Requires CurrentQuestData, as GoToAgentLocation does.
// InitializePreQuestData comes before the giver is shown, so it appears already in place and with
// this quest's lines. OnQuest is set here, which stops CheckCallTime from counting and makes
// ActivateQuest return.
void GameManager::AgentLiveCallScreen() {
    QuestData& quest = *CurrentQuestData;
    HideBigMap();
    InitializePreQuestData();
    EnableDisablePlayerMainCameras(false);
    EnableDisablePlayerFrontCameras(true);
    SetText(LiveCallDescription, quest.QuestDescriptionText);
    SetActive(AgentLiveCallDialogScreen, true);
    SetActive(LiveCallContinueButton, false);
    SetActive(PhoneCallPopup, false);
    SetActive(QuestStarterObject, true);
    // NextDialog shows the line this counter points at, so it must be 0 before the first call.
    LiveCallDialogCounter = 0;
    NextDialog();
    OnQuest = true;
    LogAcceptCall();
}

// One giver object serves the quests in turn: it is moved to the quest's spot and its QuestStarter
// is loaded with the quest's dialog. A quest without a position leaves the giver standing where it
// was. Both ActivateQuest and AgentLiveCallScreen call this before they show the giver.
void GameManager::InitializePreQuestData() {
    if (!CurrentQuestData || !QuestStarterObject) {
        Debug::LogError("GameManager: no current quest or no quest giver; the giver is not placed");
        return;
    }
    QuestData& quest = *CurrentQuestData;
    if (quest.QuestStarterPosition) {
        QuestStarterObject->transform.SetPosition(quest.QuestStarterPosition->transform.Position());
        QuestStarterObject->transform.SetRotation(quest.QuestStarterPosition->transform.Rotation());
    }
    TurningTransform = QuestStarterObject;
    if (auto* giver = QuestStarterObject->GetComponent<QuestStarter>()) {
        giver->NumberOfDialogs = quest.NumberOfDialogs;
        giver->Dialogs = quest.Dialogs;
        giver->DialogClips = quest.DialogClips;
        giver->NextDialogButton = quest.NextDialogButton;
        giver->QuestLocation = quest.QuestLocation;
        giver->CharacterNumber = quest.CharacterNumber;
        giver->CutSceneIndex = quest.CutSceneIndex;
        giver->isCutscene = quest.isCutscene;
        giver->isAgentLocation = quest.isAgentLocation;
    }
    SetText(QuestVideoTextField, quest.QuestVideoText);
}

// The number of lines that can really be shown, which keeps NextDialog inside Dialogs. A quest
// that declares 5 lines but holds 3 gives 3; a negative count gives 0.
int GameManager::LiveCallLineCount() const {
    if (!CurrentQuestData) return 0;
    const QuestData& quest = *CurrentQuestData;
    return std::max(0, std::min(quest.NumberOfDialogs, static_cast<int>(quest.Dialogs.size())));
}

// Shows one line and schedules what follows it, so the call runs by itself from a single first
// call. With three clips of 4, 2 and 5 s, the lines come at 0, 4 and 6 s and the continue button
// at 11 s.
void GameManager::NextDialog() {
    const int lines = LiveCallLineCount();
    const int c = LiveCallDialogCounter;
    if (c < 0 || c >= lines) {
        // No line left (or none at all): the call can only be closed.
        EnableLiveCallContinueButton();
        return;
    }
    QuestData& quest = *CurrentQuestData;
    // The giver on the line talks with the character it shows, alternating as in person.
    if (auto* giver = QuestStarterObject ? QuestStarterObject->GetComponent<QuestStarter>() : nullptr)
        questactors::AlternateTalking(giver->HumanAnimator.get(), giver->OddDialog);

    SetText(LiveCallDescription, quest.Dialogs[c]);
    std::shared_ptr<AudioClip> clip = c < static_cast<int>(quest.DialogClips.size()) ? quest.DialogClips[c] : nullptr;
    if (!clip) Debug::LogWarning("GameManager: dialog line " + std::to_string(c) + " has no voice clip");
    if (AudioSource* voice = QuestGiverVoice(); voice && clip) voice->PlayOneShot(clip);
    LiveCallDialogCounter += 1;

    // Each line stays for its own clip: the next one comes when this one is spoken.
    const float stay = clip ? LengthOf(clip) : kSilentLineSeconds;
    // c is still the line just shown, although the counter has moved on: of three lines, 0 and 1
    // lead to the next line and 2 to the button.
    Invoke(c + 1 == lines ? "EnableLiveCallContinueButton" : "NextDialogDelay", stay);
}

void GameManager::NextDialogDelay() { NextDialog(); }

void GameManager::EnableLiveCallContinueButton() { SetActive(LiveCallContinueButton, true); }

// Closes either kind of call and gives the main cameras back. The two live-call timers are
// cancelled first; otherwise a pending one would speak another line or show the button after the
// screen is gone. Clearing ShowIncomingQuestTime stops both countdowns, and PhoneCallPopup is put
// back for the next ring.
void GameManager::DeactivateAgentLiveCallScreen() {
    CancelInvoke("NextDialogDelay");
    CancelInvoke("EnableLiveCallContinueButton");
    EnableDisablePlayerFrontCameras(false);
    EnableDisablePlayerMainCameras(true);
    SetText(QuestIncomingText, "");
    SetText(QuestIncomingTimeText, "");
    ShowIncomingQuestTime = false;
    SetActive(CallScreen, false);
    SetActive(AgentCallDialogScreen, false);
    SetActive(AgentLiveCallDialogScreen, false);
    SetActive(PhoneCallPopup, true);
    LiveCallDialogCounter = 0;
}

// Declines a ringing call and sets up its repeat. The timer must be switched on here, since
// CheckCallTime switches it off whenever it rings, and the first countdown does not use it.
void GameManager::CancelCallScreen() {
    if (CallAnswered) return;  // the call is already taken
    CancelCallWithTimeText = true;
    CallScreenTimeActive = true;
    SetActive(CallScreen, false);
    ShowRiddenControls(true);
    HideBigMap();
    ActivateCallResume();
    ShowInteractableTutorialBox(7);
    SetText(QuestIncomingText, "");
    CallScreenTime = kDeclinedReRingSeconds;
    // The ring froze the car; with its controls back it must drive again.
    EnableVehicleKinematic(false);
    // Only the first decline of a quest is logged, once under the quest's number and once under a
    // name common to all quests.
    if (!isCallDecline) {
        isCallDecline = true;
        Analytics::LogEvent(QuestEventName("CancelCall"));
        Analytics::LogEvent("CancelCall");
    }
}

void GameManager::ActivateCallResume() {
    if (QuestInstructionText) {
        GameObject* textObject = QuestInstructionText->gameObject;
        textObject->SetActive(false);
        QuestInstructionText->text = " Play Available Mission!";
        textObject->SetActive(true);
    }
    SetActive(QuestInstructionBox, true);
    SetActive(CallResumeButton, true);
}

// Rings through CheckCallTime instead of opening the screen here, so its conditions still hold: no
// ring during a quest or while the player is dead. The value only has to be below zero to pass its
// test.
void GameManager::ResumeCall() {
    if (InventoryOpen) return;
    SetActive(CallResumeButton, false);
    SetText(QuestInstructionText, "");
    SetActive(QuestInstructionBox, false);
    CallScreenTime = -0.01f;  // the next frame's countdown rings
}

void GameManager::AcceptQuest() {
    SetActive(QuestWindow, false);
    SetActive(AllControls, true);
}

void GameManager::DeclineQuest() { SetActive(QuestWindow, false); }

// The flag covers the three seconds of waiting: a second call in that time schedules nothing.
void GameManager::EndQuest() {
    if (QuestWinPending) return;  // one passed screen per quest
    QuestWinPending = true;
    Invoke("WinQuest", 3);
}

void GameManager::WinQuest() {
    QuestWinPending = false;
    SetActive(PassedScreen, true);
}

// PublishQuests calls this for the phone part of the hub. The methods that this part schedules by
// name, such as NextDialogDelay and WinQuest, are registered here under the same spelling, so a
// rename has to change both.
void GameManager::PublishCalls(Publisher<GameManager>& p) {
    p.Op("CheckCallFirstTime", &GameManager::CheckCallFirstTime)
        .Op("CheckCallTime", &GameManager::CheckCallTime)
        .Op("InitateCallScreen", &GameManager::InitateCallScreen)
        .Op("NextCallScreen", &GameManager::NextCallScreen)
        .Op("InitializePreQuestData", &GameManager::InitializePreQuestData)
        .Op("NextDialog", &GameManager::NextDialog)
        .Op("NextDialogDelay", &GameManager::NextDialogDelay)
        .Op("EnableContinueButton", &GameManager::EnableContinueButton)
        .Op("EnableLiveCallContinueButton", &GameManager::EnableLiveCallContinueButton)
        .Op("CancelCallScreen", &GameManager::CancelCallScreen)
        .Op("ActivateCallResume", &GameManager::ActivateCallResume)
        .Op("ResumeCall", &GameManager::ResumeCall)
        .Op("DeactivateAgentLiveCallScreen", &GameManager::DeactivateAgentLiveCallScreen)
        .Op("AcceptQuest", &GameManager::AcceptQuest)
        .Op("DeclineQuest", &GameManager::DeclineQuest)
        .Op("EndQuest", &GameManager::EndQuest)
        .Op("WinQuest", &GameManager::WinQuest);
    ShowHubField(p, "CallScreenFirstTimeActive", &QuestFields::CallScreenFirstTimeActive);
    ShowHubField(p, "CallScreenTimeActive", &QuestFields::CallScreenTimeActive);
    ShowHubField(p, "ShowIncomingQuestTime", &QuestFields::ShowIncomingQuestTime);
    ShowHubField(p, "CancelCallWithTimeText", &QuestFields::CancelCallWithTimeText);
    ShowHubField(p, "isCallDecline", &QuestFields::isCallDecline);
    ShowHubField(p, "isQuestFirstCall", &QuestFields::isQuestFirstCall);
    ShowHubField(p, "LiveCallDialogCounter", &QuestFields::LiveCallDialogCounter);
}
