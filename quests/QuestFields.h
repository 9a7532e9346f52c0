// The hub's quest state: the quest list, the current quest and the call countdowns.
#pragma once
#include "platform/engine/Object.h"

class GameObject;
class QuestContainer;
class QuestData;

struct QuestFields {
    int CurrentQuest = 0;
    Ref<QuestData> CurrentQuestData;
    int TotalNumberOfQuests = 0;
    Ref<QuestContainer> QuestDataHolder;
    float CallScreenTimeFirstTime = 0;  // seconds to the first call of a visit
    float CallScreenTime = 0;           // seconds to the next call
    float _CallScreenTimeDefault = 0;   // what the next-call countdown restarts from
    Ref<GameObject> CallScreen;
    Ref<GameObject> QuestObject;
    Ref<GameObject> QuestStarterObject;
    Ref<GameObject> QuestDeliveryObject;
};
