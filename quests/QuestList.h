// The game's quest list as its data file holds it (data/quests/quests.json):
// one entry per quest in play order, with the texts, the counts and the
// places, named by the road crossing of the generated city they stand at.
// The city scene turns each entry into a QuestData record.
#pragma once
#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct QuestEntry {
    std::string QuestDescriptionText;
    std::string QuestStartInstruction;
    bool isAgentLocation = false;
    int GiverCrossing = 0;     // where the quest giver stands
    int FightCrossing = 0;     // where the fight takes place
    int DeliveryCrossing = 0;  // where the receiver stands (type 1)
    std::vector<std::string> Dialogs;
    std::string QuestStartText;
    int CharacterNumber = 0;
    int DeliveryCharacterNumber = 0;
    int QuestType = 0;  // 1: fight, then collect and deliver; 2: fight only
    int NumberOfEnemies = 0;
    int EnemyWaveNumber = 0;
    std::string QuestReachMessage;
    std::string CollectibleMessage;
    std::string ReturnToAgentMessage;
    std::string CollectibleItemName;
    std::string QuestEndMessage;
    std::string QuestVideoText;
    bool isCutscene = false;
    int CutSceneIndex = 0;

    static void Describe(JsonRecord<QuestEntry>& r);
};

struct QuestList {
    std::vector<QuestEntry> Quests;

    static void Describe(JsonRecord<QuestList>& r) { r.Member("Quests", &QuestList::Quests); }

    // Reads the list from its text; a broken text is a log line and an empty list.
    static QuestList FromText(const std::string& text, const std::string& origin);
    // Reads data/quests/quests.json of the game's data directory.
    static QuestList Load();
    // The length of a voice clip that speaks `line`: the lines' clips pace the calls.
    static float SpokenSeconds(const std::string& line);
};
