/*
 * Loads the quest list from its JSON data file and estimates how long a spoken line lasts. Load
 * reads the whole file and passes its text and path to FromText, which parses it through the
 * members registered in Describe. An unreadable file and a broken text both end in an error log
 * and an empty list, so only the log tells a caller what went wrong.
 */
#include "quests/QuestList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/services/Application.h"

void QuestEntry::Describe(JsonRecord<QuestEntry>& r) {
    // The strings are the keys of the JSON file, so renaming one means changing the data as well.
    r.Member("QuestDescriptionText", &QuestEntry::QuestDescriptionText)
        .Member("QuestStartInstruction", &QuestEntry::QuestStartInstruction)
        .Member("isAgentLocation", &QuestEntry::isAgentLocation)
        .Member("GiverCrossing", &QuestEntry::GiverCrossing)
        .Member("FightCrossing", &QuestEntry::FightCrossing)
        .Member("DeliveryCrossing", &QuestEntry::DeliveryCrossing)
        .Member("Dialogs", &QuestEntry::Dialogs)
        .Member("QuestStartText", &QuestEntry::QuestStartText)
        .Member("CharacterNumber", &QuestEntry::CharacterNumber)
        .Member("DeliveryCharacterNumber", &QuestEntry::DeliveryCharacterNumber)
        .Member("QuestType", &QuestEntry::QuestType)
        .Member("NumberOfEnemies", &QuestEntry::NumberOfEnemies)
        .Member("EnemyWaveNumber", &QuestEntry::EnemyWaveNumber)
        .Member("QuestReachMessage", &QuestEntry::QuestReachMessage)
        .Member("CollectibleMessage", &QuestEntry::CollectibleMessage)
        .Member("ReturnToAgentMessage", &QuestEntry::ReturnToAgentMessage)
        .Member("CollectibleItemName", &QuestEntry::CollectibleItemName)
        .Member("QuestEndMessage", &QuestEntry::QuestEndMessage)
        .Member("QuestVideoText", &QuestEntry::QuestVideoText)
        .Member("isCutscene", &QuestEntry::isCutscene)
        .Member("CutSceneIndex", &QuestEntry::CutSceneIndex);
}

QuestList QuestList::FromText(const std::string& text, const std::string& origin) {
    JsonResult<QuestList> read = JsonUtility::FromJson<QuestList>(text);
    if (!read) {
        // origin serves only this message and has no effect on the parsing.
        Debug::LogError("Quest list " + origin + " is broken (" + read.error + "): the city has no quests");
        return {};
    }
    return read.value;
}

QuestList QuestList::Load() {
    std::filesystem::path file = Application::dataPath() / "quests" / "quests.json";
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("Quest list " + file.string() + " cannot be read: the city has no quests");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

float QuestList::SpokenSeconds(const std::string& line) {
    // About fifteen characters a second, never under a second and a half.
    return std::max(1.5f, static_cast<float>(line.size()) / 15.0f);
}
