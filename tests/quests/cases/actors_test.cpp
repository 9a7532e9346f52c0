/*
 * Plays the people and things of a quest against the robot: an item to collect, a receiver who
 * ends the quest and a giver who starts it. ActorScene opens a later visit and makes the first
 * quest current. Its Arrive and Leave move the actor instead of the robot, so that physics reports
 * the touch which starts the behaviour. Results are read from the interface, the hub's invincible
 * flag and the counted analytics events.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "quests/CollectibleQuestItem.h"
#include "quests/QuestData.h"
#include "quests/QuestEnding.h"
#include "quests/QuestStarter.h"
#include "session/PrefKeys.h"
#include "tests/session/SessionWorld.h"

namespace {
// A later visit to the city's hub with the robot, on the first quest of the list.
struct ActorScene {
    SessionWorld w;
    GameManager* hub = nullptr;
    QuestData* quest = nullptr;

    // The index and the data pointer must name the same quest. Index 0 shows up as "Quest1" in the
    // event names checked below.
    ActorScene() {
        hub = &w.OpenLaterVisit();
        // A plain pointer: the hub's container keeps ownership, so it is valid only while that
        // entry lives.
        quest = hub->QuestDataHolder->QuestDataContainer[0].get();
        hub->CurrentQuest = 0;
        hub->CurrentQuestData = quest;
        quest->CollectibleItemName = "Briefcase";
        quest->QuestEndMessage = "Good work.";
    }

    Vector3 PlayerAt() const { return hub->RobotPlayer->transform.Position(); }
    // Puts an actor where the player stands, shows it and lets the physics see the overlap.
    void Arrive(GameObject& actor) {
        // Moved before it is shown, so a hidden actor first appears on the player and not at its
        // old place.
        actor.transform.SetPosition(PlayerAt());
        actor.SetActive(true);
        w.Step(3);
    }
    // The actor stays active about 85 m away. The steps let the overlap end, so the next arrival
    // counts as a fresh touch.
    void Leave(GameObject& actor) {
        actor.transform.SetPosition(PlayerAt() + Vector3{60, 0, 60});
        w.Step(3);
    }
    int Events(const std::string& name) const { return w.analytics.Count(name); }
};
}  // namespace

// Two colliders tagged as the player enter in the same moment, and the item is later shown again
// on the same spot. Neither may yield a second pickup event.
TEST(QuestActors, AnItemIsPickedUpAndDeliveredOnce) {
    ActorScene s;
    // A second collider tagged "Player" on the robot: both enter the item together.
    GameObject& extra = GameObject::Create("ExtraPlayerCollider", &s.hub->RobotPlayer->transform);
    extra.tag = "Player";
    extra.transform.SetLocalPosition({0, 1, 0});
    extra.AddComponent<SphereCollider>().radius = 0.4f;
    extra.AddComponent<Rigidbody>().isKinematic = true;

    GameObject& item = GameObject::Create("Collectible");
    // Hidden while it is put together, so it cannot be touched before Arrive shows it.
    item.SetActive(false);
    auto& trigger = item.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2, 2, 2};
    item.AddComponent<CollectibleQuestItem>().DeliverItem = true;
    s.w.Step();

    s.Arrive(item);
    EXPECT_EQ(s.Events("Quest1ItemPicked"), 1);
    EXPECT_FALSE(item.ActiveSelf()) << "the item is taken";
    EXPECT_TRUE(s.hub->QuestCollectibleItemBox && s.hub->QuestCollectibleItemBox->ActiveSelf());
    EXPECT_EQ(s.hub->QuestCollectibleItemBoxText->text, "Briefcase");

    // Shown again where the player stands (a second touch of the same item): nothing more.
    s.Arrive(item);
    // Arrive made the item active again, so it is the item's own memory of the pickup that keeps
    // the count at one.
    EXPECT_EQ(s.Events("Quest1ItemPicked"), 1);
}

TEST(QuestActors, TheReceiverOffersItsNextButtonAfterItsClipOrAtOnceWithout) {
    struct Case {
        float clip;  // 0: no clip
        float before, after;
    };
    // Without a clip the button must be out right after the arrival. With a 2 s clip it is still
    // hidden at about 1.8 s and shown at about 2.2 s.
    for (auto [clip, before, after] : {Case{0, 0, 0}, Case{2, 1.8f, 0.4f}}) {
        ActorScene s;
        s.quest->QuestEndClip = clip > 0 ? AudioClip::Create("QuestEnd", clip) : nullptr;
        GameObject& receiver = *s.hub->QuestDeliveryObject;
        auto& ending = *receiver.GetComponent<QuestEnding>();
        // Selects the figure at index 1 of Characters, which is checked again once the receiver
        // has gone.
        ending.CharacterNumber = 1;
        // Taken away before it is activated, so that the arrival is what starts the ending.
        s.Leave(receiver);
        receiver.SetActive(true);
        s.Arrive(receiver);
        s.w.StepSeconds(before);
        // Kept in a variable because the second wait would change the answer.
        const bool early = ending.NextButton->ActiveSelf();
        s.w.StepSeconds(after);
        EXPECT_EQ(early, clip == 0) << "clip " << clip;
        EXPECT_TRUE(ending.NextButton->ActiveSelf()) << "clip " << clip;
        EXPECT_EQ(ending.FinalDialogueText->text, "Good work.");
        EXPECT_TRUE(s.hub->PlayerInvincible) << "from the arrival until the next button";
        EXPECT_EQ(s.Events("Quest1itemDelivered"), 1);

        ending.NextButton->GetComponent<Button>()->Click();
        // The click's results are read after one more step.
        s.w.Step();
        EXPECT_FALSE(s.hub->PlayerInvincible);
        EXPECT_FALSE(receiver.ActiveSelf());
        EXPECT_FALSE(ending.Characters[1]->ActiveSelf()) << "the receiver's figure goes with it";
    }
}

// Follows one giver through two showings in the same world. The second depends on the key written
// by the first, so the two halves cannot be swapped or split.
TEST(QuestActors, TheGiverTalksLineByLineThenItsCutsceneIsRememberedAndSkippable) {
    ActorScene s;
    GameObject& giverObject = *s.hub->QuestStarterObject;
    auto& giver = *giverObject.GetComponent<QuestStarter>();
    giver.NumberOfDialogs = 4;
    giver.Dialogs = {"One", "Two", "Three", "Four"};
    // The clips last 1 s, 3 s, nothing and 1 s. "Two" therefore stands from about 1 s to 4 s,
    // "Three" passes at once and "Four" ends at about 5 s.
    giver.DialogClips = {AudioClip::Create("L1", 1), AudioClip::Create("L2", 3), nullptr, AudioClip::Create("L4", 1)};
    giver.isCutscene = true;
    giver.CutSceneIndex = 1;
    // Index 1 is used below, so the container must hold at least two cutscenes.
    ASSERT_GE(giver.CutSceneContainer.size(), 2u);
    auto* director = giver.CutSceneContainer[1]->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);

    // Each line stays for its own clip; a line without one goes on at once.
    s.Arrive(giverObject);
    EXPECT_TRUE(s.hub->PlayerInvincible);
    EXPECT_EQ(s.Events("Quest1AgentLocation"), 1);
    EXPECT_EQ(giver.DialogText->text, "One");
    s.w.StepSeconds(1.1f);
    EXPECT_EQ(giver.DialogText->text, "Two");
    // About 3.9 s in, just before the second clip runs out.
    s.w.StepSeconds(2.8f);
    EXPECT_EQ(giver.DialogText->text, "Two") << "the second line keeps its 3 s";
    // About 4.2 s in: the line without a clip has already given way to the fourth.
    s.w.StepSeconds(0.3f);
    EXPECT_EQ(giver.DialogText->text, "Four");
    EXPECT_FALSE(giver.NextDialogButton->ActiveSelf());
    s.w.StepSeconds(1.1f);
    ASSERT_TRUE(giver.NextDialogButton->ActiveSelf()) << "after the last line's clip";

    // The first showing: no skip button; the key is written.
    const std::string key = PrefKeys::CutscenePlayed(1);
    EXPECT_EQ(key, "Cutscene1Played");
    giver.NextDialogButton->GetComponent<Button>()->Click();
    s.w.Step();
    EXPECT_TRUE(director->isPlaying());
    EXPECT_FALSE(giver.CutsceneSkipButton->ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 1);
    // Read from the saved store as well as from memory, since a value held only in memory would be
    // lost if the game closed during the cutscene.
    EXPECT_EQ(s.w.SavedInt(key), 1) << "saved at once";
    EXPECT_EQ(s.Events("Quest1CutSceneStart"), 1);
    // The first showing is left to play to its end; the limit of 5400 steps only keeps a stuck
    // cutscene from hanging the test.
    ASSERT_TRUE(s.w.StepUntil([&] { return !giverObject.ActiveSelf(); }, 60 * 90)) << "the cutscene ends and hands over";
    EXPECT_EQ(s.Events("Quest1CutSceneEnd"), 1);
    EXPECT_FALSE(s.hub->PlayerInvincible) << "handed over";

    // The second time the skip button shows, and skipping hands over once.
    giverObject.SetActive(true);
    // The giver was last touching the player, so it has to leave before it can arrive again.
    s.Leave(giverObject);
    s.Arrive(giverObject);
    // The four lines take about 5 s together, so the button is out by now.
    s.w.StepSeconds(6);
    giver.NextDialogButton->GetComponent<Button>()->Click();
    s.w.Step();
    ASSERT_TRUE(giver.CutsceneSkipButton->ActiveSelf());
    giver.CutsceneSkipButton->GetComponent<Button>()->Click();
    s.w.Step(2);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_FALSE(giverObject.ActiveSelf());
    EXPECT_FALSE(giver.CutsceneSkipButton->ActiveSelf());
    // Both showings are counted together. A total of 3 would mean that the skip and the cutscene's
    // own end had each handed over.
    EXPECT_EQ(s.Events("Quest1CutSceneEnd"), 2);
    EXPECT_EQ(s.Events("Quest1CutSceneStart"), 2);
}

TEST(QuestActors, AGiverWithoutLinesOffersItsButtonAtOnce) {
    ActorScene s;
    GameObject& giverObject = *s.hub->QuestStarterObject;
    auto& giver = *giverObject.GetComponent<QuestStarter>();
    // The count and both lists are emptied together, so they still agree with one another.
    giver.NumberOfDialogs = 0;
    giver.Dialogs.clear();
    giver.DialogClips.clear();
    // No further time is stepped after the arrival, so a button that waited for a clip would still
    // be hidden.
    s.Arrive(giverObject);
    EXPECT_TRUE(giver.NextDialogButton->ActiveSelf());
}
