// The first quest played end to end by the headless program: the phone rings
// at the first-call time, the call is answered and continued, the giver hands
// over, the fight's three enemies fall to the guns' damage, "Quest Completed!"
// shows and the next quest's index reaches the store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/PreferenceStore.h"
#include "tests/app/cases/ChildProcess.h"

namespace {
const nlohmann::json* Find(const nlohmann::json& snapshot, const std::string& object, const std::string& component) {
    if (!snapshot.is_object()) return nullptr;
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == object && o["components"].contains(component)) return &o["components"][component];
    return nullptr;
}

const nlohmann::json* Object(const nlohmann::json& snapshot, const std::string& name) {
    if (!snapshot.is_object()) return nullptr;
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

TEST(QuestEndToEnd, TheFirstQuestFromTheRingToTheSavedNextQuest) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult result = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", "56", "--data-dir", data,
                                                 "--input", std::string(QUEST_SCRIPTS) + "/first_quest.jsonl", "--state",
                                                 state});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::vector<std::pair<std::string, double>> quest;
    std::istringstream lines(ReadText(data + "/analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("name", "").rfind("Quest", 0) == 0)
            quest.emplace_back(j.value("name", ""), j.value("time", 0.0));
    }
    std::vector<std::string> names;
    for (const auto& [name, time] : quest) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Quest1IncomingCall", "Quest1AcceptCall", "Quest1GoToAgent",
                                               "Quest1GoToGangster", "Quest1Fight", "Quest1FightEnd", "Quest1Complete"}));
    ASSERT_FALSE(quest.empty());
    // The city opens its interface after the fly-through is skipped and the start popup; then 30 s.
    EXPECT_GT(quest.front().second, 30.0);
    EXPECT_LT(quest.front().second, 45.0);

    nlohmann::json snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    const nlohmann::json* banner = Find(snapshot, "QuestInstructionText", "Text");
    ASSERT_TRUE(banner);
    EXPECT_EQ((*banner)["text"], "Quest Completed!");
    // The path-assist introduction waits for the controls, which are still away
    // (they come back ten seconds after the continue): no pointer at a hidden button yet.
    const nlohmann::json* hud = Object(snapshot, "UserInterface");
    const nlohmann::json* pointer = Object(snapshot, "NavTogglePointer");
    ASSERT_TRUE(hud && pointer);
    EXPECT_FALSE((*hud)["activeSelf"].get<bool>());
    EXPECT_FALSE((*pointer)["activeSelf"].get<bool>());

    auto store = PreferenceStore::Open(std::filesystem::path(data) / "prefs.sqlite");
    EXPECT_EQ(store->GetInt("CurrentQuest", -1), 1);
}
}  // namespace
