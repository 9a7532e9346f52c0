// The remotely tuned balance values, carried as one JSON text.
#pragma once
#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct ServerGameData {
    int PlayerHealth = 0;         // the player's maximum and starting health
    int EnemyDifficulty = 0;      // carried, not read
    std::vector<int> QuestOrder;  // carried, not read
    float TimeAfterCutSceneSkippable = 0;  // carried, not read
    int FirstCallTime = 0;        // seconds from the master UI to the first call
    int SecondCallTime = 0;       // seconds between later calls
    int SecretModeTimer = 0;      // length of the secret mode's global timer

    // The values the game accepts from a text; anything else is a fault of the data.
    static constexpr int MaxPlayerHealth = 1000000;
    static constexpr int MaxTimerSeconds = 7 * 24 * 3600;

    static void Describe(JsonRecord<ServerGameData>& r);
};

// Replaces `record` with the one the text holds (members missing from it read
// as zero). A text that is not a valid record is logged and leaves `record`
// as it was; returns whether it was replaced. A health that is missing or
// outside 1..MaxPlayerHealth, or a timer outside 0..MaxTimerSeconds, is logged
// and that member keeps the value `fallback` has (the scene's).
bool ReadServerGameData(const std::string& text, ServerGameData& record, const ServerGameData& fallback);
