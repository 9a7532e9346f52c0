#include "session/ServerGameData.h"

#include "platform/engine/Log.h"

void ServerGameData::Describe(JsonRecord<ServerGameData>& r) {
    r.Member("PlayerHealth", &ServerGameData::PlayerHealth)
        .Member("EnemyDifficulty", &ServerGameData::EnemyDifficulty)
        .Member("QuestOrder", &ServerGameData::QuestOrder)
        .Member("TimeAfterCutSceneSkippable", &ServerGameData::TimeAfterCutSceneSkippable)
        .Member("FirstCallTime", &ServerGameData::FirstCallTime)
        .Member("SecondCallTime", &ServerGameData::SecondCallTime)
        .Member("SecretModeTimer", &ServerGameData::SecretModeTimer);
}

bool ReadServerGameData(const std::string& text, ServerGameData& record) {
    JsonResult<ServerGameData> read = JsonUtility::FromJson<ServerGameData>(text);
    if (!read) {
        // A broken remote text must not zero the player's health: keep what we had.
        Debug::LogError("Remote game data is not a valid record (" + read.error + "); keeping the current values");
        return false;
    }
    record = std::move(read.value);
    return true;
}
