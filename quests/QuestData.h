// One quest's record, a component of its own in the scene, and the list of
// every quest in play order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

// Holds a quest's texts, clips, places, fight settings and item as plain data, with no behaviour
// beyond publishing some fields. Other components reach the current record through the hub's
// CurrentQuestData; QuestEnding, for one, takes its closing words and clip from there. The record
// also changes during play, because dying enemies add themselves to its pool. QuestContainer puts
// the records in order.
class AudioClip;

class QuestData : public Component {
public:
    std::string QuestDescriptionText;
    std::string QuestStartInstruction;
    std::shared_ptr<AudioClip> QuestDescriptionClip;
    std::shared_ptr<AudioClip> QuestStartInstructionClip;
    bool isAgentLocation = false;  // true: the caller is met in the city
    Ref<GameObject> QuestStarterPosition;
    Ref<GameObject> QuestLocation;
    int NumberOfDialogs = 0;
    std::vector<std::string> Dialogs;
    std::vector<std::shared_ptr<AudioClip>> DialogClips;
    Ref<GameObject> NextDialogButton;
    std::string QuestStartText;
    std::shared_ptr<AudioClip> QuestStartClip;
    int CharacterNumber = 0;
    int DeliveryCharacterNumber = 0;
    int QuestType = 0;  // 1: fight, then collect and deliver; 2: fight only
    int NumberOfEnemies = 0;
    int EnemyWaveNumber = 0;
    std::vector<Ref<GameObject>> EnemyLocations;
    // An EnemyHealth whose Quest is this record appends its object here on death, then switches it
    // off.
    std::vector<Ref<GameObject>> EnemyPool;
    Ref<GameObject> TempEnemy;
    std::string QuestReachMessage;
    std::shared_ptr<AudioClip> QuestReachClip;
    Template Collectible;  // built where the last enemy fell
    std::string CollectibleMessage;
    std::shared_ptr<AudioClip> CollectibleClip;
    Ref<GameObject> DeliveryQuestLocation;
    std::string ReturnToAgentMessage;
    std::shared_ptr<AudioClip> ReturnToAgentClip;
    std::string CollectibleItemName;
    std::string QuestEndMessage;
    // May be null: QuestEnding then shows its next button at once instead of after the clip's
    // length.
    std::shared_ptr<AudioClip> QuestEndClip;
    std::string QuestVideoText;
    bool isCutscene = false;
    int CutSceneIndex = 0;
    Ref<GameObject> ContinueButton;
    Ref<GameObject> girlImage;

    static void Publish(Publisher<QuestData>& p) {
        // Publishes only strings, numbers and a flag; clips, scene references and lists are left
        // out.
        p.Field("QuestDescriptionText", &QuestData::QuestDescriptionText)
            .Field("isAgentLocation", &QuestData::isAgentLocation)
            .Field("NumberOfDialogs", &QuestData::NumberOfDialogs)
            .Field("QuestType", &QuestData::QuestType)
            .Field("NumberOfEnemies", &QuestData::NumberOfEnemies)
            .Field("EnemyWaveNumber", &QuestData::EnemyWaveNumber)
            .Field("CollectibleItemName", &QuestData::CollectibleItemName);
    }
};

// A quest's position in the vector is its place in play order, so inserting or removing an entry
// moves the later quests to other positions.
class QuestContainer : public Component {
public:
    std::vector<Ref<QuestData>> QuestDataContainer;  // in play order

    static void Publish(Publisher<QuestContainer>& p) {}
};
