// The hub's quest and call state: the quest list, the current quest, the call
// countdowns, the call screens and the quest banners.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

class AudioClip;
class GameObject;
class QuestContainer;
class QuestData;
class Text;

struct QuestFields {
    // The quest list and where the player is in it.
    int CurrentQuest = 0;  // saved under "CurrentQuest"
    Ref<QuestData> CurrentQuestData;
    int TotalNumberOfQuests = 0;
    Ref<QuestContainer> QuestDataHolder;

    // The call countdowns.
    float CallScreenTimeFirstTime = 0;  // seconds to the first call of a visit
    float CallScreenTime = 0;           // seconds to the next call
    float _CallScreenTimeDefault = 0;   // what the next-call countdown restarts from
    bool CallScreenFirstTimeActive = true;  // set in the scene
    bool CallScreenTimeActive = false;      // set in the scene
    bool ShowIncomingQuestTime = false;
    bool CancelCallWithTimeText = false;  // after a decline the countdown runs unseen
    bool isCallDecline = false;           // this quest's call has been declined once
    bool isQuestFirstCall = false;        // this quest's call has rung once
    Ref<Text> QuestIncomingText;
    Ref<Text> QuestIncomingTimeText;

    // The call screens.
    Ref<GameObject> CallScreen;
    Ref<GameObject> PhoneCallPopup;
    Ref<GameObject> AgentCallDialogScreen;
    Ref<GameObject> AgentLiveCallDialogScreen;
    Ref<Text> CallManagerText;
    Ref<Text> LiveCallDescription;
    Ref<GameObject> LiveCallContinueButton;
    int LiveCallDialogCounter = 0;
    Ref<GameObject> CallResumeButton;
    Ref<GameObject> QuestWindow;  // the older quest window
    Ref<Text> QuestVideoTextField;

    // The quest actors in the city.
    Ref<GameObject> QuestObject;          // the fight location marker
    Ref<GameObject> QuestStarterObject;   // the quest giver
    Ref<GameObject> QuestDeliveryObject;  // the receiver
    Ref<GameObject> TurningTransform;     // the giver, remembered when it is loaded

    // The banners and counters.
    Ref<GameObject> QuestInstructionBox;
    Ref<Text> QuestInstructionText;
    Ref<GameObject> QuestKillBox;
    Ref<Text> CurrentQuestKillsText;
    Ref<Text> MaximumQuestKillsText;
    Ref<GameObject> QuestCollectibleItemBox;
    Ref<Text> QuestCollectibleItemBoxText;

    // The fight and the item.
    int QuestKillCount = 0;
    int WaveKillCount = 0;
    bool QuestSpawning = false;  // quest kills are being counted
    Ref<GameObject> CollectibleItem;
    bool FlightModeBodyLookOverride = false;
    bool isNavToggleShown = false;

    std::shared_ptr<AudioClip> NextQuestComingClip;

    // One-shot guards: a ring is answered once, a passed screen comes once.
    bool CallAnswered = false;
    bool QuestWinPending = false;

    // Declared in the scene; no operation uses them.
    Ref<GameObject> QuestText, AgentLiveCallObject, QuestEnemyCam, QuestCompletedFightText;
};
