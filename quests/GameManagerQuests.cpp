// The hub's quest operations: a quest from its activation through the fight,
// the optional collect-and-deliver stage and completion to the announcement of
// the next one, and the quest index kept in the store.
#include "audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "quests/QuestActorSupport.h"
#include "quests/QuestData.h"
#include "quests/QuestEnding.h"
#include "quests/QuestPlayer.h"
#include "quests/QuestStarter.h"
#include "quests/mapPathCreator.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
// How long the controls stay hidden after the player is sent on.
constexpr float kControlsBackSeconds = 10;
// The wait between the completion banner and DeactivateQuest, which moves on to the next quest.
constexpr float kWrapUpSeconds = 2.7f;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Without a place the object stays where it is. Only position and rotation are taken over, not
// scale.
void PlaceAt(GameObject& object, const Ref<GameObject>& place) {
    if (!place) return;
    object.transform.SetPosition(place->transform.Position());
    object.transform.SetRotation(place->transform.Rotation());
}
}  // namespace

// Restores the quest index from the store, 0 when none is saved, and points CurrentQuestData at
// its entry. With no list there is no current quest, and the operations that test for one do
// nothing. An index of 7 with a list of 5 becomes 0; the corrected value is not written back here,
// but InitializeNextQuest saves the index when a quest ends.
void GameManager::LoadCurrentQuest() {
    CurrentQuest = PlayerPrefs::GetInt(PrefKeys::CurrentQuest, 0);
    QuestContainer* holder = QuestDataHolder.get();
    TotalNumberOfQuests = holder ? static_cast<int>(holder->QuestDataContainer.size()) : 0;
    if (TotalNumberOfQuests == 0) {
        CurrentQuestData = nullptr;
        return;
    }
    // A shorter list than the one the index was saved with starts it over.
    if (CurrentQuest < 0 || CurrentQuest >= TotalNumberOfQuests) {
        Debug::LogWarning("GameManager: saved quest " + std::to_string(CurrentQuest) + " is not in the list of " +
                          std::to_string(TotalNumberOfQuests) + "; the first quest is next");
        CurrentQuest = 0;
    }
    CurrentQuestData = holder->QuestDataContainer[CurrentQuest];
}

// Guides the player in two ways: the map path leads to the target, and in robot form the body and
// camera turn to it as well.
void GameManager::PointPathAt(const Ref<GameObject>& target) {
    if (!target) return;
    if (MapPath) MapPath->SetTarget(target.get());
    RotateTowardEnemies(target->transform);
}

void GameManager::SetBanner(const std::string& text) { SetText(QuestInstructionText, text); }

// Sends the player to a giver who is met in person, after the phone call has been accepted.
// OnQuest both guards against a second activation and keeps out quests that were briefed in a live
// call, since AgentLiveCallScreen has set it already.
void GameManager::ActivateQuest() {
    if (OnQuest || !CurrentQuestData) return;  // one activation per call
    EnableDisablePlayerFrontCameras(false);
    EnableDisablePlayerMainCameras(true);
    SetActive(CallScreen, false);
    HideBigMap();
    InitializePreQuestData();
    // Every form waits the ten seconds for its controls (ResumeUserInterface):
    // a vehicle form watches its transition shot, the robot its own camera,
    // which RotateTowardEnemies turns toward the giver along the path line.
    SetActive(UserInterface, false);
    ShowActiveFormControls(false);
    if (QuestStarter* giver = QuestStarterObject ? QuestStarterObject->GetComponent<QuestStarter>() : nullptr)
        giver->EnableTransitionCameras();
    // Lets go of the vehicle that was held when the call rang; EnableVehicleKinematic(false) at
    // the end likewise undoes the freeze of InitateCallScreen.
    questactors::HoldRiddenVehicle(*this, false);

    SetActive(QuestStarterObject, true);
    SetText(QuestIncomingText, "");
    SetText(QuestIncomingTimeText, "");
    // Neither countdown runs while this is false, so no call rings on the way to the giver.
    ShowIncomingQuestTime = false;
    SetBanner(CurrentQuestData->QuestStartInstruction);
    SetActive(QuestInstructionBox, true);
    OnQuest = true;

    // The path needs its new target before ShowLine draws it.
    if (MapPath && QuestStarterObject) MapPath->SetTarget(QuestStarterObject.get());
    if (QuestStarterObject) RotateTowardEnemies(QuestStarterObject->transform);
    MapNavigationActive = true;
    if (MapPath) MapPath->ShowLine();

    DisconnectStickyInput();
    Analytics::LogEvent(QuestEventName("GoToAgent"));
    SetActive(CallResumeButton, false);
    Invoke("ResumeUserInterface", kControlsBackSeconds);
    EnableVehicleKinematic(false);
}

// Opens the fight stage: the fight location is moved into place and shown, the path leads to it,
// and the enemies are set out. The resume scheduled here answers the hiding of the controls at the
// end of SpawnQuestEnemies, which runs within this same call, so they are away for ten seconds.
void GameManager::StartQuest() {
    if (!CurrentQuestData || !QuestObject) {
        Debug::LogError("GameManager: no current quest or no fight location; the quest cannot start");
        return;
    }
    QuestData& quest = *CurrentQuestData;
    PlaceAt(*QuestObject, quest.QuestLocation);
    Invoke("ResumeUserInterface", kControlsBackSeconds);
    QuestObject->SetActive(true);

    SetBanner(quest.QuestStartText);
    SetActive(quest.TempEnemy, false);
    PointPathAt(QuestObject);
    // Ends the blank countdown of a declined call, so the next quest's countdown shows its number
    // again.
    CancelCallWithTimeText = false;
    EnableVehicleKinematic(false);

    // RegisterQuestEnemyKill ignores kills while this is false, so it is set before any enemy
    // appears.
    QuestSpawning = true;
    SpawnQuestEnemies();
    Analytics::LogEvent(QuestEventName("GoToGangster"));

    // n counts from 1, so the image is hidden for the quests at indexes 2 and 3.
    const int n = CurrentQuest + 1;
    SetActive(quest.girlImage, n != 3 && n != 4);
}

// Sets out as many enemies as the quest wants, limited by its pool and its places: 6 wanted with 5
// in the pool and 4 places gives 4 and an error in the log. Requires CurrentQuestData, which
// StartQuest has checked.
void GameManager::SpawnQuestEnemies() {
    QuestData& quest = *CurrentQuestData;
    const int wanted = std::max(0, quest.NumberOfEnemies);
    const int placed = std::min({wanted, static_cast<int>(quest.EnemyPool.size()),
                                 static_cast<int>(quest.EnemyLocations.size())});
    if (placed < wanted)
        Debug::LogError("GameManager: quest " + std::to_string(CurrentQuest + 1) + " needs " + std::to_string(wanted) +
                        " enemies but has " + std::to_string(quest.EnemyPool.size()) + " in its pool and " +
                        std::to_string(quest.EnemyLocations.size()) + " places; " + std::to_string(placed) +
                        " are placed");
    for (int i = 0; i < placed; ++i) {
        // Each enemy is removed from the pool as it is taken, so the front is the next one while i
        // counts the places. A repeated call goes on with those that are left.
        Ref<GameObject> enemy = quest.EnemyPool.front();
        quest.EnemyPool.erase(quest.EnemyPool.begin());
        if (!enemy) continue;
        PlaceAt(*enemy, quest.EnemyLocations[i]);
        enemy->SetActive(true);
        // Only the first enemy has its last child switched on and draws the player's gaze to its
        // place. FlightModeBodyLookOverride suppresses that turn for one spawn, and is cleared
        // after the loop.
        if (i == 0) {
            const int children = enemy->transform.ChildCount();
            if (children > 0) enemy->transform.GetChild(children - 1)->gameObject->SetActive(true);
            DisconnectStickyInput();
            if (!FlightModeBodyLookOverride && quest.EnemyLocations[0])
                RotateTowardEnemies(quest.EnemyLocations[0]->transform);
        }
    }
    FlightModeBodyLookOverride = false;
    SetActive(UserInterface, false);
    ShowActiveFormControls(false);
}

void GameManager::ResumeUserInterface() {
    SetActive(UserInterface, true);
    ShowActiveFormControls(true);
}

// Switches the display from travelling to fighting. The target shown in the kill box is the same
// NumberOfEnemies that RegisterQuestEnemyKill compares with, so the two numbers meet when the
// fight ends.
void GameManager::PlayQuest() {
    if (!CurrentQuestData) return;
    if (MapPath) MapPath->HideLine();  // the path line goes at the fight
    SetBanner(CurrentQuestData->QuestReachMessage);
    QuestSpawning = true;
    SetText(MaximumQuestKillsText, std::to_string(CurrentQuestData->NumberOfEnemies));
    SetActive(QuestKillBox, true);
    Analytics::LogEvent(QuestEventName("Fight"));
    for (const Ref<GameObject>& button : ButtonsToDisableEnableDuringQuest) SetActive(button, false);
}

// Counts a kill and ends the fight when the quest's number is reached. Caller is the place where a
// collectible is to drop, and may be null. With 6 enemies and a wave number of 2, the wave count
// returns to 0 at kills 2 and 4, and kill 6 ends the fight.
void GameManager::RegisterQuestEnemyKill(Transform* Caller) {
    if (!QuestSpawning || !CurrentQuestData) return;
    QuestKillCount += 1;
    WaveKillCount += 1;
    SetText(CurrentQuestKillsText, std::to_string(QuestKillCount));
    const QuestData& quest = *CurrentQuestData;
    if (QuestKillCount >= quest.NumberOfEnemies) {
        // Cleared before the ending is chosen, so a further kill cannot end the fight again. Type
        // 2 completes the quest here, type 1 goes on to the collectible, and any other type leaves
        // it open.
        QuestSpawning = false;
        Analytics::LogEvent(QuestEventName("FightEnd"));
        if (quest.QuestType == 2)
            CompleteQuest();
        else if (quest.QuestType == 1)
            InstantiateQuestCollectible(Caller);
    } else if (WaveKillCount == quest.EnemyWaveNumber) {
        WaveKillCount = 0;
    }
}

void GameManager::InstantiateQuestCollectible(Transform* Caller) {
    QuestData& quest = *CurrentQuestData;
    if (!quest.Collectible) {
        Debug::LogError("GameManager: quest " + std::to_string(CurrentQuest + 1) + " has no collectible to drop");
        return;
    }
    // The item drops where the caller stands, or else at the fight location, or else at the
    // origin, raised by one unit.
    Vector3 at = Caller ? Caller->Position() : (QuestObject ? QuestObject->transform.Position() : Vector3{});
    CollectibleItem = &::Instantiate(quest.Collectible, at + Vector3{0, 1, 0}, Quat::identity);
    if (MapPath) MapPath->SetTarget(CollectibleItem.get());
    MapNavigationActive = true;
    if (MapPath) MapPath->ShowLine();
    SetActive(QuestKillBox, false);
    SetBanner(quest.CollectibleMessage);
    Analytics::LogEvent(QuestEventName("Item"));
}

// The stage after the pickup, called by CollectibleQuestItem for a delivery item. The receiver is
// placed, given its character and shown, and the path is turned to it. OnQuest stays set, as
// CompleteQuest requires.
void GameManager::DeliveryQuest() {
    if (!CurrentQuestData) return;
    QuestData& quest = *CurrentQuestData;
    SetActive(DirectionArrow, true);
    SetText(QuestCollectibleItemBoxText, quest.CollectibleItemName);
    SetActive(QuestCollectibleItemBox, true);
    if (QuestDeliveryObject) {
        PlaceAt(*QuestDeliveryObject, quest.DeliveryQuestLocation);
        // Set before it is shown: the receiver picks its character when enabled.
        if (auto* receiver = QuestDeliveryObject->GetComponent<QuestEnding>())
            receiver->CharacterNumber = quest.DeliveryCharacterNumber;
        QuestDeliveryObject->SetActive(true);
        PointPathAt(QuestDeliveryObject);
    }
    SetBanner(quest.ReturnToAgentMessage);
    Analytics::LogEvent(QuestEventName("Delivery"));
}

// First of three timed steps that end a quest: this one announces it, DeactivateQuest moves the
// index on, and NextQuestApproaching announces the next. Clearing OnQuest makes a second call
// return, so only one chain is scheduled.
void GameManager::CompleteQuest() {
    if (!OnQuest) return;  // completed already: no quest is finished twice
    SetActive(QuestObject, false);
    SetBanner("Quest Completed!");
    SetActive(QuestKillBox, false);
    QuestKillCount = 0;
    OnQuest = false;
    if (MapPath) {
        MapPath->HideLine();
        // Forgotten too: leaving the flying car redraws the remembered line, which must not lead to a finished quest.
        MapPath->_endTransform = nullptr;
    }

    Invoke("DeactivateQuest", kWrapUpSeconds);

    if (SoundManager* sound = SoundManager::Instance.get()) {
        sound->PlayQuestCompleteSound();
        sound->ChangeBGMusic(sound->BGMusic);
    }
    EnemyOccupiedLocation.clear();
    if (auto* fight = QuestObject ? QuestObject->GetComponent<QuestPlayer>() : nullptr)
        SetActive(fight->LocationParticles, true);

    // These marks belong to one quest: cleared, the next quest's first ring and first decline are
    // logged again.
    isCallDecline = false;
    isQuestFirstCall = false;
    // Logged while CurrentQuest is still the finished quest; the index moves on only in
    // DeactivateQuest.
    Analytics::LogEvent(QuestEventName("Complete"));
    SetActive(DirectionArrow, false);
    StartCoroutine(ShowPlayerPowerUp());
    EnableVehicleKinematic(true);
}

// Hands over from the finished quest to the waiting time before the next. The later-call timer is
// switched on, but CheckCallTime does not count until NextQuestApproaching sets
// ShowIncomingQuestTime.
void GameManager::DeactivateQuest() {
    InitializeNextQuest();
    SetActive(QuestInstructionBox, false);
    CallScreenFirstTimeActive = false;
    CallScreenTimeActive = true;
    QuestSpawning = false;
    QuestKillCount = 0;
    WaveKillCount = 0;
    SetText(CurrentQuestKillsText, "0");
    // The announcement waits for the jingle and two seconds more: a clip of 3 s gives 5 s, and no
    // clip gives 2 s.
    const float jingle = MissionAccomplishedClip ? MissionAccomplishedClip->length() : 0.0f;
    Invoke("NextQuestApproaching", jingle + 2);
}

// Moves to the next quest and saves the index at once, so a restart resumes there. After the last
// quest the list begins again: of 5 quests, index 4 becomes 5 and then 0.
void GameManager::InitializeNextQuest() {
    CurrentQuest += 1;
    if (CurrentQuestData) SetText(CallManagerText, CurrentQuestData->QuestDescriptionText);
    SetActive(AgentCallDialogScreen, false);
    SetActive(AgentLiveCallDialogScreen, false);
    SetActive(PhoneCallPopup, true);
    if (CurrentQuest >= TotalNumberOfQuests) CurrentQuest = 0;
    PlayerPrefs::SetInt(PrefKeys::CurrentQuest, CurrentQuest);
    PlayerPrefs::Save();
    QuestContainer* holder = QuestDataHolder.get();
    // An empty reference when the list is missing or too short, which the other operations take as
    // no current quest.
    CurrentQuestData = holder && CurrentQuest < static_cast<int>(holder->QuestDataContainer.size())
                           ? holder->QuestDataContainer[CurrentQuest]
                           : Ref<QuestData>();
}

// Announces the next quest and opens its countdown, since CheckCallTime waits for
// ShowIncomingQuestTime. The music is lowered for the length of the clip; without a clip,
// UpBGVolume is scheduled with no delay.
void GameManager::NextQuestApproaching() {
    SetBanner("");
    SetText(QuestIncomingText, "New Quest Coming in:");
    ShowIncomingQuestTime = true;
    SetActive(QuestInstructionBox, true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->SlowDownBGVolume();
    PlayOnHubSource(NextQuestComingClip);
    Invoke("UpBGVolume", NextQuestComingClip ? NextQuestComingClip->length() : 0.0f);
}

// Offers the map path button during the first quest only, four seconds after the call;
// isNavToggleShown keeps repeated calls from scheduling it again.
void GameManager::MapPathAssistActivateDelay() {
    if (CurrentQuest != 0 || isNavToggleShown) return;
    isNavToggleShown = true;
    Invoke("MathPathAssistActivate", 4);
}

void GameManager::MathPathAssistActivate() {
    if (MapPath) SetActive(MapPath->MapActivationButton, true);
    ShowInteractableTutorialBox(6);
}

// Does nothing outside robot form, so callers need not check the form first. The motor's old body
// target is reset before the new one is set, and the camera is locked to the player after the body
// has been turned.
void GameManager::RotateTowardEnemies(Transform& rotateToTransform) {
    if (!PlayerRobotMode || !RobotPlayer) return;
    Vector3 target = rotateToTransform.Position();
    RobotPlayer->transform.LookAt(target);
    if (auto* motor = RobotPlayer->GetComponent<CharacterMotor>()) {
        motor->ResetBodyTarget();
        motor->SetBodyTarget(target, 8);
    }
    if (auto* camera = RobotCamera ? RobotCamera->GetComponentInChildren<ThirdPersonCamera>() : nullptr)
        camera->LockToPlayer();
}

void GameManager::PublishQuests(Publisher<GameManager>& p) {
    p.Op("NextQuestApproaching", &GameManager::NextQuestApproaching)
        .Op("ActivateQuest", &GameManager::ActivateQuest)
        .Op("StartQuest", &GameManager::StartQuest)
        .Op("SpawnQuestEnemies", &GameManager::SpawnQuestEnemies)
        .Op("PlayQuest", &GameManager::PlayQuest)
        .Op("ResumeUserInterface", &GameManager::ResumeUserInterface)
        .Op("DeliveryQuest", &GameManager::DeliveryQuest)
        .Op("CompleteQuest", &GameManager::CompleteQuest)
        .Op("DeactivateQuest", &GameManager::DeactivateQuest)
        .Op("InitializeNextQuest", &GameManager::InitializeNextQuest)
        .Op("MapPathAssistActivateDelay", &GameManager::MapPathAssistActivateDelay)
        .Op("MathPathAssistActivate", &GameManager::MathPathAssistActivate);
    // Adds the phone call operations and fields to the same publisher, so publishing the quest
    // part covers both.
    PublishCalls(p);
    ShowHubField(p, "CurrentQuest", &QuestFields::CurrentQuest);
    ShowHubField(p, "TotalNumberOfQuests", &QuestFields::TotalNumberOfQuests);
    ShowHubField(p, "CallScreenTimeFirstTime", &QuestFields::CallScreenTimeFirstTime);
    ShowHubField(p, "CallScreenTime", &QuestFields::CallScreenTime);
    ShowHubField(p, "QuestKillCount", &QuestFields::QuestKillCount);
    ShowHubField(p, "WaveKillCount", &QuestFields::WaveKillCount);
    ShowHubField(p, "QuestSpawning", &QuestFields::QuestSpawning);
}
