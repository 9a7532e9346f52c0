#include <gtest/gtest.h>

#include "platform/services/JsonRecord.h"

namespace {
// A record of the shape the remote game data has, with every member type.
struct Tuning {
    int PlayerHealth = 100;  // defaults that a text must not leak into a read record
    int EnemyDifficulty = 3;
    std::vector<int> QuestOrder{1, 2};
    float TimeAfterCutSceneSkippable = 1.5f;
    bool Enabled = true;
    std::string Name = "scene";

    static void Describe(JsonRecord<Tuning>& r) {
        r.Member("PlayerHealth", &Tuning::PlayerHealth)
            .Member("EnemyDifficulty", &Tuning::EnemyDifficulty)
            .Member("QuestOrder", &Tuning::QuestOrder)
            .Member("TimeAfterCutSceneSkippable", &Tuning::TimeAfterCutSceneSkippable)
            .Member("Enabled", &Tuning::Enabled)
            .Member("Name", &Tuning::Name);
    }
};

TEST(JsonRecord, WritesMembersInOrderAndReadsThemBack) {
    Tuning t;
    t.PlayerHealth = 500;
    t.EnemyDifficulty = -2;
    t.QuestOrder = {3, 1, 2};
    t.TimeAfterCutSceneSkippable = 0.1f;
    t.Enabled = false;
    t.Name = "say \"hi\"";
    std::string text = JsonUtility::ToJson(t);
    EXPECT_EQ(
        text,
        R"({"PlayerHealth":500,"EnemyDifficulty":-2,"QuestOrder":[3,1,2],"TimeAfterCutSceneSkippable":0.1,)"
        R"("Enabled":false,"Name":"say \"hi\""})");
    auto back = JsonUtility::FromJson<Tuning>(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value.PlayerHealth, 500);
    EXPECT_EQ(back.value.EnemyDifficulty, -2);
    EXPECT_EQ(back.value.QuestOrder, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(back.value.TimeAfterCutSceneSkippable, 0.1f);
    EXPECT_FALSE(back.value.Enabled);
    EXPECT_EQ(back.value.Name, "say \"hi\"");
}

TEST(JsonRecord, MissingMembersTakeZeroValuesAndUnknownOnesAreIgnored) {
    auto read =
        JsonUtility::FromJson<Tuning>(R"({"PlayerHealth": 500, "FirstCallTime": 20, "Extra": [1, "x"]})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value.PlayerHealth, 500);
    EXPECT_EQ(read.value.EnemyDifficulty, 0) << "not the record's own default";
    EXPECT_TRUE(read.value.QuestOrder.empty());
    EXPECT_EQ(read.value.TimeAfterCutSceneSkippable, 0.0f);
    EXPECT_FALSE(read.value.Enabled);
    EXPECT_EQ(read.value.Name, "");
    auto empty = JsonUtility::FromJson<Tuning>(" {} ");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value.PlayerHealth, 0);
}

TEST(JsonRecord, NumbersConvertWhereTheyFit) {
    auto read = JsonUtility::FromJson<Tuning>(R"({"PlayerHealth": 2147483647, "EnemyDifficulty": -2147483648,
                                                  "TimeAfterCutSceneSkippable": 3})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value.PlayerHealth, 2147483647);
    EXPECT_EQ(read.value.EnemyDifficulty, -2147483648);
    EXPECT_EQ(read.value.TimeAfterCutSceneSkippable, 3.0f) << "an integer is a fine float";
}

TEST(JsonRecord, BadTextIsAnErrorAndNoRecord) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (auto [text, error] : {
             Case{"", "not valid JSON"},
             Case{"{\"PlayerHealth\": 500", "not valid JSON"},
             Case{"PlayerHealth=500", "not valid JSON"},
             Case{"[1, 2]", "not a JSON object"},
             Case{"\"text\"", "not a JSON object"},
             Case{"null", "not a JSON object"},
             Case{R"({"PlayerHealth": "500"})", "member \"PlayerHealth\" is not a 32-bit integer"},
             Case{R"({"PlayerHealth": 500.5})", "member \"PlayerHealth\" is not a 32-bit integer"},
             Case{R"({"PlayerHealth": 2147483648})", "member \"PlayerHealth\" is not a 32-bit integer"},
             Case{R"({"PlayerHealth": null})", "member \"PlayerHealth\" is not a 32-bit integer"},
             Case{R"({"QuestOrder": [1, "2"]})", "member \"QuestOrder\" is not an array of 32-bit integers"},
             Case{R"({"QuestOrder": 1})", "member \"QuestOrder\" is not an array of 32-bit integers"},
             Case{R"({"TimeAfterCutSceneSkippable": "1.5"})",
                  "member \"TimeAfterCutSceneSkippable\" is not a number"},
             Case{R"({"TimeAfterCutSceneSkippable": 1e300})",
                  "member \"TimeAfterCutSceneSkippable\" is not a number in the range of a float"},
             Case{R"({"Enabled": 1})", "member \"Enabled\" is not true or false"},
             Case{R"({"Name": 5})", "member \"Name\" is not a string"},
         }) {
        auto read = JsonUtility::FromJson<Tuning>(text);
        EXPECT_FALSE(read) << text;
        EXPECT_TRUE(read.error.starts_with(error)) << text << " gave: " << read.error;
    }
}
}  // namespace
