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

namespace {
// A member outside [low, high] takes the fallback's value, and the log says so.
void KeepInRange(const char* name, int& value, int fallback, int low, int high) {
    if (value >= low && value <= high) return;
    Debug::LogError("Remote game data has " + std::string(name) + " " + std::to_string(value) + ", outside " +
                    std::to_string(low) + ".." + std::to_string(high) + "; keeping " + std::to_string(fallback));
    value = fallback;
}
}  // namespace

bool ReadServerGameData(const std::string& text, ServerGameData& record, const ServerGameData& fallback) {
    JsonResult<ServerGameData> read = JsonUtility::FromJson<ServerGameData>(text);
    if (!read) {
        // A broken remote text must not zero the player's health: keep what we had.
        Debug::LogError("Remote game data is not a valid record (" + read.error + "); keeping the current values");
        return false;
    }
    ServerGameData& d = read.value;
    // A missing health reads as 0, which would start every session dead.
    KeepInRange("PlayerHealth", d.PlayerHealth, fallback.PlayerHealth, 1, ServerGameData::MaxPlayerHealth);
    KeepInRange("FirstCallTime", d.FirstCallTime, fallback.FirstCallTime, 0, ServerGameData::MaxTimerSeconds);
    KeepInRange("SecondCallTime", d.SecondCallTime, fallback.SecondCallTime, 0, ServerGameData::MaxTimerSeconds);
    KeepInRange("SecretModeTimer", d.SecretModeTimer, fallback.SecretModeTimer, 0, ServerGameData::MaxTimerSeconds);
    record = std::move(d);
    return true;
}
