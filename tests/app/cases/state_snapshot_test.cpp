/*
 * Takes a JSON picture of a small world and compares it with what was built. The scene mixes
 * visible, hidden, nested and unpublished parts, then runs ten frames at half speed before the
 * snapshot is read. Components get into the picture through the fields they publish, under their
 * class name. A second test asks for a file that cannot be written and expects the reason as text.
 */
#include <gtest/gtest.h>

#include "app/run/StateSnapshot.h"
#include "tests/support/TestWorld.h"

// Has one field of each kind to be written: whole number, float, string, vector and a reference to
// another object, which appears as that object's name.
class Wallet : public Component {
public:
    int Coins = 3;
    float Health = 0.5f;
    std::string Title = "Rookie";
    Vector3 Home{1, 2, 3};
    Ref<GameObject> Target;
    static void Publish(Publisher<Wallet>& p) {
        p.Field("Coins", &Wallet::Coins)
            .Field("Health", &Wallet::Health)
            .Field("Title", &Wallet::Title)
            .Field("Home", &Wallet::Home)
            .Field("Target", &Wallet::Target);
    }
};

namespace {
class Quiet : public Component {};  // publishes nothing

// Four objects are built but three are listed: "Walker" has only a component without published
// fields, so it counts towards the tags and nothing else.
TEST(StateSnapshot, ListsObjectsWithPublishedFieldsAndCountsActiveTags) {
    TestWorld w;
    Wallet* first = nullptr;
    w.Build([&] {
        auto& player = w.Create("Player");
        player.tag = "Player";
        player.transform.SetPosition({4, 0, -2});
        player.transform.SetEulerAngles({0, 90, 0});
        first = &player.AddComponent<Wallet>();
        // A second component of the same class, with another value, so that the two entries can be
        // told apart.
        player.AddComponent<Wallet>().Coins = 9;
        player.AddComponent<Quiet>();
        auto& npc = w.Create("Walker");
        npc.tag = "NPC";
        npc.AddComponent<Quiet>();
        auto& hidden = w.Create("Hidden");
        hidden.tag = "NPC";
        hidden.AddComponent<Wallet>();
        // Switched off after its Wallet is added: the object must still be listed, but its "NPC"
        // tag must not be counted.
        hidden.SetActive(false);
        auto& hand = w.Create("Hand", &player.transform);
        hand.transform.SetLocalPosition({0, 1, 1});
        hand.AddComponent<Wallet>();
    });
    first->Target = w.world.Find("Walker");
    // Set before the steps, so all ten frames run at half speed: the scaled time is 10/60 * 0.5,
    // about 0.083 s, and the unscaled time about 0.167 s.
    Time::SetTimeScale(0.5f);
    w.Step(10);

    nlohmann::json s = StateSnapshot(w.world);
    EXPECT_EQ(s["frames"], 10);
    EXPECT_EQ(s["timeScale"], 0.5);
    EXPECT_NEAR(s["time"].get<double>(), 10 / 60.0 * 0.5, 1e-6);
    EXPECT_NEAR(s["unscaledTime"].get<double>(), 10 / 60.0, 1e-6);
    // "NPC" is 1 for "Walker" alone, and "Untagged" is "Hand", which is given no tag.
    EXPECT_EQ(s["tags"], (nlohmann::json{{"Player", 1}, {"NPC", 1}, {"Untagged", 1}})) << "inactive objects are not counted";
    // "Hidden" is built before "Hand" but comes after it, because active objects go first. Fatal
    // on failure, since the entries are read by index below.
    ASSERT_EQ(s["objects"].size(), 3u) << "objects with published fields, the shown ones first";
    const auto& player = s["objects"][0];
    EXPECT_EQ(player["name"], "Player");
    EXPECT_EQ(player["tag"], "Player");
    EXPECT_EQ(player["parent"], nullptr);
    EXPECT_EQ(player["active"], true);
    EXPECT_EQ(player["position"], (nlohmann::json{4.0, 0.0, -2.0}));
    EXPECT_NEAR(player["rotation"][1].get<double>(), 90, 1e-3);
    const auto& hand = s["objects"][1];
    EXPECT_EQ(hand["name"], "Hand");
    EXPECT_EQ(hand["parent"], "Player");
    // The parent stands at x = 4 and is turned 90 degrees about y, which swings the hand's local z
    // of 1 onto world x: 4 + 1 = 5.
    EXPECT_NEAR(hand["position"][0].get<double>(), 5, 1e-4) << "world position: the parent's turn moves it";
    EXPECT_NEAR(hand["rotation"][1].get<double>(), 90, 1e-3) << "world rotation";
    const auto& hidden = s["objects"][2];
    EXPECT_EQ(hidden["name"], "Hidden");
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(hidden["activeSelf"], false);
    // Compares the whole object, so a field too many fails just as a missing one does.
    EXPECT_EQ(player["components"]["Wallet"], (nlohmann::json{{"Coins", 3},
                                                              {"Health", 0.5},
                                                              {"Title", "Rookie"},
                                                              {"Home", {1.0, 2.0, 3.0}},
                                                              {"Target", "Walker"}}));
    EXPECT_EQ(player["components"]["Wallet#2"]["Coins"], 9)
        << "a second component of a class keeps its own entry";
    EXPECT_FALSE(player["components"].contains("Quiet"));
}

TEST(StateSnapshot, WritesTheFileOrSaysWhyNot) {
    TestWorld w;
    std::string error;
    // The directory does not exist, so the file cannot be opened; the call returns false and puts
    // the path into the message.
    EXPECT_FALSE(WriteStateSnapshot(w.world, "/no/such/dir/state.json", error));
    EXPECT_EQ(error, "--state: cannot write /no/such/dir/state.json");
}
}  // namespace
