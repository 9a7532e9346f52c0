// The quest lifecycle on the game's own quest list: a fight quest and a
// delivery quest from the call to the saved next index, the wrap to the first
// quest, and the faults a scene or a store can bring.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "enemies/EnemyHealth.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "quests/QuestList.h"
#include "quests/QuestEnding.h"
#include "quests/QuestPlayer.h"
#include "quests/mapPathCreator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "population/EnemyAI.h"
#include "population/AggressiveHitDetector.h"
#include "session/PrefKeys.h"
#include "tests/quests/cases/QuestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {
// Matches "Quest" at the start of the name alone, so general events such as "CancelCall" stay out
// of the exact lists compared below.
std::vector<std::string> QuestEvents(QuestWorld& q) {
    std::vector<std::string> events;
    for (const std::string& name : q.w.analytics.Names())
        if (name.rfind("Quest", 0) == 0) events.push_back(name);
    return events;
}

TEST(QuestList, TheGameHasEightQuestsOfBothKindsAtTheCrossings) {
    QuestWorld q;
    ASSERT_GE(q.hub->TotalNumberOfQuests, 8);
    std::set<int> types;
    std::set<bool> calls;
    for (int i = 0; i < q.hub->TotalNumberOfQuests; ++i) {
        QuestData& quest = q.Quest(i);
        types.insert(quest.QuestType);
        calls.insert(quest.isAgentLocation);
        // Enemy i of the pool is placed at location i, so both lists must be as long as the count.
        // Otherwise a fight would place fewer enemies than it waits for.
        EXPECT_EQ(static_cast<int>(quest.EnemyPool.size()), quest.NumberOfEnemies) << "quest " << i + 1;
        EXPECT_EQ(static_cast<int>(quest.EnemyLocations.size()), quest.NumberOfEnemies) << "quest " << i + 1;
        // A collectible and type 1 go together in both directions: a delivery quest needs an item
        // to drop, and a fight quest must not carry one.
        EXPECT_EQ(quest.QuestType == 1, static_cast<bool>(quest.Collectible)) << "quest " << i + 1;
        // Indexing DialogClips by the line number also demands a clip for each line. Its length
        // must match the time worked out from the text, because the call turns to the next line
        // when the clip is over.
        for (size_t l = 0; l < quest.Dialogs.size(); ++l)
            EXPECT_FLOAT_EQ(quest.DialogClips[l]->length(), QuestList::SpokenSeconds(quest.Dialogs[l]));
    }
    // Sets drop the repeats, so these two checks say that both quest types and both kinds of call
    // occur in the list, whatever their order.
    EXPECT_EQ(types, (std::set<int>{1, 2}));
    EXPECT_EQ(calls, (std::set<bool>{false, true}));
}

TEST(QuestList, ABrokenListIsALogLineAndNoQuests) {
    LogCapture log;
    // The text breaks off before the array and the outer object are closed, and the type is a word
    // instead of a number. The outcome is an empty list rather than one with a half-read quest.
    QuestList list = QuestList::FromText("{\"Quests\": [{\"QuestType\": \"two\"}", "test");
    EXPECT_TRUE(list.Quests.empty());
    EXPECT_TRUE(log.ContainsFragment("Quest list test is broken"));
}

TEST(FightQuest, FromTheCallToTheSavedNextQuest) {
    QuestWorld q(3);
    GameManager& hub = *q.hub;
    QuestData& quest = q.Quest(0);
    ASSERT_EQ(quest.QuestType, 2);
    ASSERT_EQ(quest.NumberOfEnemies, 3);

    ASSERT_TRUE(q.RunToRing());
    q.Click("AcceptCallButton");
    // The agent's continue button appears when the description clip is over, so the click has to
    // wait for it.
    q.Run(quest.QuestDescriptionClip->length() + 0.1f);
    q.Click("ContinueButton");
    // The event list further down holds "Quest1GoToAgent" once, which also proves that this second
    // press did nothing.
    hub.ActivateQuest();  // a second press activates nothing more
    EXPECT_TRUE(hub.OnQuest);
    EXPECT_TRUE(hub.MapNavigationActive);
    EXPECT_FALSE(q.Shown(hub.CallScreen));
    EXPECT_TRUE(q.Shown(hub.QuestStarterObject));
    EXPECT_EQ(hub.QuestStarterObject->transform.Position(), quest.QuestStarterPosition->transform.Position());
    EXPECT_EQ(q.Banner(), quest.QuestStartInstruction);
    EXPECT_FALSE(hub.ShowIncomingQuestTime);

    // Called directly in place of walking to the giver, so the test needs neither a player nor a
    // road.
    hub.StartQuest();  // the giver's hand-over
    EXPECT_TRUE(q.Shown(hub.QuestObject));
    EXPECT_EQ(hub.QuestObject->transform.Position(), quest.QuestLocation->transform.Position());
    EXPECT_EQ(q.Banner(), quest.QuestStartText);
    // Placing takes the enemies out of the pool. They are back in it well after the fight, see the
    // check after the jingle.
    EXPECT_TRUE(quest.EnemyPool.empty());
    // The names count from 1 and the locations from 0, so "Quest1Enemy3" stands at
    // EnemyLocations[2].
    for (int i = 1; i <= 3; ++i) {
        GameObject* enemy = GameObject::Find("Quest1Enemy" + std::to_string(i));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->transform.Position(), quest.EnemyLocations[i - 1]->transform.Position());
    }
    EXPECT_NE(GameObject::Find("Quest1Enemy1")->transform.Find("EnemyMarker"), nullptr);
    EXPECT_TRUE(GameObject::Find("Quest1Enemy1")->transform.Find("EnemyMarker")->gameObject->ActiveSelf());

    hub.PlayQuest();  // the fight location reached
    EXPECT_EQ(hub.MaximumQuestKillsText->text, "3");
    EXPECT_TRUE(q.Shown(hub.QuestKillBox));
    q.KillPlacedEnemies(0);
    EXPECT_EQ(q.Banner(), "Quest Completed!");
    // A fight quest has nothing left to do after its last kill, so that kill itself completes it.
    // No call to CompleteQuest is needed here.
    EXPECT_FALSE(hub.OnQuest);
    EXPECT_FALSE(q.Shown(hub.QuestObject));
    EXPECT_TRUE(quest.EnemyPool.empty()) << "the dead lie there a while";
    hub.RegisterQuestEnemyKill(nullptr);  // a stray kill after the fight
    hub.CompleteQuest();                  // and a second completion
    EXPECT_EQ(hub.QuestKillCount, 0);

    // The list is exact, so it also catches repeats: the stray kill and the second completion
    // would show up as further events.
    EXPECT_EQ(QuestEvents(q), (std::vector<std::string>{"Quest1IncomingCall", "Quest1AcceptCall", "Quest1GoToAgent",
                                                        "Quest1GoToGangster", "Quest1Fight", "Quest1FightEnd",
                                                        "Quest1Complete"}));

    // The save comes between 2.6 and 2.8 s after the completion. Until then the store gives -1,
    // which tells that no index has been written yet.
    q.Run(2.6f);
    EXPECT_EQ(q.w.SavedInt(PrefKeys::CurrentQuest), -1) << "the index waits for the wrap-up";
    q.Run(0.2f);
    EXPECT_EQ(q.w.SavedInt(PrefKeys::CurrentQuest), 1);
    EXPECT_EQ(hub.CurrentQuestData.get(), &q.Quest(1));
    EXPECT_FALSE(hub.ShowIncomingQuestTime);

    q.Run(hub.MissionAccomplishedClip->length() + 2.1f);
    // By now the current quest is already the second one. The dead must go back to the quest they
    // were taken from and not to whichever is current, or quest 1 would run short on its next
    // round and quest 2 would have too many.
    EXPECT_EQ(quest.EnemyPool.size(), 3u) << "the dead are back in their own quest's pool";
    EXPECT_EQ(static_cast<int>(q.Quest(1).EnemyPool.size()), q.Quest(1).NumberOfEnemies) << "not the next quest's";
    EXPECT_TRUE(hub.ShowIncomingQuestTime) << "the next call is announced after the jingle and 2 s";
    EXPECT_EQ(hub.QuestIncomingText->text, "New Quest Coming in:");
    EXPECT_TRUE(q.RunToRing(46));
    EXPECT_EQ(QuestEvents(q).back(), "Quest2IncomingCall");
}

TEST(DeliveryQuest, TheItemDropsAboveTheLastEnemyAndTheReceiverEndsTheQuest) {
    // The second argument is the saved quest index, so this world begins with the second quest,
    // whose events and enemies carry the number 2.
    QuestWorld q(3, 1);
    GameManager& hub = *q.hub;
    QuestData& quest = q.Quest(1);
    ASSERT_EQ(quest.QuestType, 1);
    ASSERT_FALSE(quest.isAgentLocation);

    ASSERT_TRUE(q.RunToRing());
    q.Click("AcceptCallButton");
    // Waits for the button itself, because the total length of the call depends on the quest's own
    // lines.
    ASSERT_TRUE(q.w.StepUntil([&] { return q.Shown(hub.LiveCallContinueButton); }, 60 * 60));
    // A live call has no agent to visit. This click leads straight to the fight's location, which
    // is why the events below go from "Quest2AcceptCall" to "Quest2GoToGangster" without a
    // "Quest2GoToAgent".
    q.Click("LiveCallContinueButton");  // the call closes and the giver sends the player on
    EXPECT_FALSE(q.Shown(hub.CallScreen));
    EXPECT_TRUE(q.Shown(hub.QuestObject));

    hub.PlayQuest();
    q.KillPlacedEnemies(1);
    ASSERT_TRUE(hub.CollectibleItem);
    GameObject* last = GameObject::Find("Quest2Enemy4");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetComponent<EnemyHealth>()->Dead) << "the dead enemy lies where it fell";
    // "Quest2Enemy4" was placed at index 3. No frame has run since it was placed, so its place is
    // also where it fell, and the item hangs one unit above that spot.
    const Vector3 lastPlace = quest.EnemyLocations[3]->transform.Position();
    EXPECT_EQ(hub.CollectibleItem->transform.Position(), lastPlace + Vector3(0, 1, 0));
    EXPECT_EQ(q.Banner(), quest.CollectibleMessage);
    EXPECT_FALSE(q.Shown(hub.QuestKillBox));
    // Unlike in a fight quest, the last kill ends just the fight. The quest stays open until the
    // item reaches the receiver.
    EXPECT_TRUE(hub.OnQuest);

    hub.DeliveryQuest();  // the item picked up
    EXPECT_TRUE(q.Shown(hub.QuestDeliveryObject));
    ASSERT_EQ(quest.DeliveryCharacterNumber, 1);
    QuestEnding& receiver = *hub.QuestDeliveryObject->GetComponent<QuestEnding>();
    EXPECT_EQ(receiver.CharacterNumber, 1);
    // Checks the whole row, so a receiver that shows its own character but leaves another one
    // visible fails too.
    for (size_t i = 0; i < receiver.Characters.size(); ++i)
        EXPECT_EQ(receiver.Characters[i]->ActiveSelf(), i == 1) << "the receiver shows the quest's character, not " << i;
    EXPECT_EQ(hub.QuestDeliveryObject->transform.Position(), quest.DeliveryQuestLocation->transform.Position());
    EXPECT_EQ(hub.QuestCollectibleItemBoxText->text, quest.CollectibleItemName);
    EXPECT_EQ(q.Banner(), quest.ReturnToAgentMessage);

    QuestPlayer& fightPlace = *hub.QuestObject->GetComponent<QuestPlayer>();
    // Switched off by hand, since no player has walked into the marker here. The same QuestObject
    // serves the quests that follow, so without the reset in CompleteQuest the next fight place
    // would have no particles.
    fightPlace.LocationParticles->SetActive(false);  // as the arrival left them
    hub.CompleteQuest();  // the receiver's next button
    hub.CompleteQuest();
    EXPECT_TRUE(fightPlace.LocationParticles->ActiveSelf()) << "the fight place's particles are back for the next quest";
    EXPECT_EQ(QuestEvents(q), (std::vector<std::string>{"Quest2IncomingCall", "Quest2AcceptCall", "Quest2GoToGangster",
                                                        "Quest2Fight", "Quest2FightEnd", "Quest2Item", "Quest2Delivery",
                                                        "Quest2Complete"}));
    q.Run(2.8f);
    EXPECT_EQ(q.w.SavedInt(PrefKeys::CurrentQuest), 2);
}

TEST(QuestCompletion, ACarFrozenAtTheCompletionDrivesOnWhenTheControlsComeBack) {
    QuestWorld q(100);
    GameManager& hub = *q.hub;
    Rigidbody& body = q.Drive();
    // Set directly to skip the earlier stages. A completion without a running quest is ignored, so
    // without this line nothing would freeze.
    hub.OnQuest = true;
    hub.CompleteQuest();
    EXPECT_TRUE(body.isKinematic) << "the car halts for the celebration";
    // The celebration ends between 27.4 and 27.6 s after the completion. Body, controls and engine
    // sound must all be back by then, or the player would sit in a car that cannot be driven.
    q.Run(27.4f);
    EXPECT_TRUE(body.isKinematic) << "still celebrating";
    q.Run(0.2f);
    EXPECT_FALSE(body.isKinematic) << "the controls are back and so is the car";
    EXPECT_TRUE(hub.CarControls->ActiveSelf());
    EXPECT_TRUE(hub.VehicleAudioSources->ActiveSelf()) << "its engine runs again";
}

TEST(QuestPath, TheLineLeadsToEachStagesTargetAndGoesAtTheFightAndTheEnd) {
    QuestWorld q(100, 1);
    GameManager& hub = *q.hub;
    ASSERT_TRUE(hub.MapPath);
    mapPathCreator& path = *hub.MapPath;
    hub.ActivateQuest();
    // Each stage of a delivery quest, and what the line must lead to after it (empty: no line).
    struct Stage {
        const char* name;
        std::function<void()> run;
        // The targets are functions and not pointers because some of the objects, the dropped item
        // for one, do not exist when the table is built. They are asked for after the stage has
        // run.
        std::function<GameObject*()> target;
    };
    const Stage stages[] = {
        {"activation", [] {}, [&] { return hub.QuestStarterObject.get(); }},
        {"hand-over", [&] { hub.StartQuest(); }, [&] { return hub.QuestObject.get(); }},
        {"fight", [&] { hub.PlayQuest(); }, [] { return nullptr; }},
        {"item", [&] { q.KillPlacedEnemies(1); }, [&] { return hub.CollectibleItem.get(); }},
        {"delivery", [&] { hub.DeliveryQuest(); }, [&] { return hub.QuestDeliveryObject.get(); }},
        {"completion", [&] { hub.CompleteQuest(); }, [] { return nullptr; }},
    };
    // The order of the table matters: each stage starts from the state the one before it left, as
    // in a played quest.
    for (const Stage& stage : stages) {
        stage.run();
        EXPECT_EQ(path.endTransform.get(), stage.target()) << stage.name;
    }
    // ShowLine brings back the last remembered target. Completing must therefore forget that
    // target and not just hide the line, or leaving the flying car would draw a path to a finished
    // quest.
    path.ShowLine();  // as leaving the flying car does
    EXPECT_EQ(path.endTransform.get(), nullptr) << "a finished quest's line does not come back";
    q.Run(0.5f);
    EXPECT_EQ(path.onRoadLineRenderer->positionCount(), 0) << "no line is left after the quest";
}

TEST(QuestIndex, TheLastQuestWrapsToTheFirstAndAnIndexBeyondTheListWrapsOnRead) {
    {
        // Index 7 is the last of eight quests, so the next index, 8, is past the end and 0 is
        // saved in its place.
        QuestWorld q(100, 7);
        GameManager& hub = *q.hub;
        ASSERT_EQ(hub.TotalNumberOfQuests, 8);
        hub.OnQuest = true;
        hub.CompleteQuest();
        q.Run(2.8f);
        EXPECT_EQ(q.w.SavedInt(PrefKeys::CurrentQuest), 0);
        EXPECT_EQ(hub.CurrentQuestData.get(), &q.Quest(0));
    }
    {
        QuestWorld q(100, 12);
        // An index past the end starts over at the first quest. It is not reduced by the list's
        // length, which would turn 12 into 4.
        EXPECT_EQ(q.hub->CurrentQuest, 0);
        EXPECT_EQ(q.hub->CurrentQuestData.get(), &q.Quest(0));
        EXPECT_TRUE(q.w.log().ContainsFragment("saved quest 12 is not in the list of 8"));
    }
}

TEST(QuestEnemies, StandAtTheirPlacesUntilThePlayerReachesTheFightThenFight) {
    QuestWorld q(100);
    GameManager& hub = *q.hub;
    QuestData& quest = q.Quest(0);
    const Vector3 fight = quest.QuestLocation->transform.Position();
    GameObject* player = nullptr;
    q.w.test.Build([&] {
        // The ground carries a navigation mesh and is 600 units wide, so that the player and the
        // enemies' places lie on it.
        MakeGround(q.w.test, {.side = 600, .navMesh = true});
        // Within the enemies' range but short of the fight marker.
        player = &MakeStandInPlayer(q.w.test, {.at = fight + Vector3(0, 0, 9)});
    });
    hub.ActivePlayer = player;
    hub.OnQuest = true;
    hub.StartQuest();
    std::vector<GameObject*> enemies;
    for (int i = 1; i <= quest.NumberOfEnemies; ++i) enemies.push_back(GameObject::Find("Quest1Enemy" + std::to_string(i)));
    ASSERT_EQ(enemies.size(), 3u);
    // Taken before the first frame, so the same number serves both checks: unchanged while the
    // enemies wait, lower once they fight.
    const int health = hub.Health;

    q.Run(3);
    for (size_t i = 0; i < enemies.size(); ++i) {
        GameObject& enemy = *enemies[i];
        EnemyAI& gunman = *enemy.GetComponent<EnemyAI>();
        // PatrolMode on and Once off is the waiting state. Both flip when the fight begins, see
        // the second loop.
        EXPECT_TRUE(gunman.PatrolMode) << enemy.name;
        EXPECT_FALSE(gunman.Once) << enemy.name << " does not shoot yet";
        EXPECT_LT(Vec3::Distance(enemy.transform.Position(), quest.EnemyLocations[i]->transform.Position()), 0.3f)
            << enemy.name << " stands at its place";
        EXPECT_FALSE(enemy.GetComponent<AggressiveHitDetector>()->CrossHair->ActiveSelf()) << enemy.name;
    }
    EXPECT_EQ(hub.Health, health);

    player->transform.SetPosition(fight);
    // PlayQuest is not called here. The kill box shows that the marker noticed the player and
    // started the fight by itself.
    ASSERT_TRUE(q.w.StepUntil([&] { return q.Shown(hub.QuestKillBox); }, 30)) << "the fight marker is reached";
    q.Run(3);
    for (GameObject* enemy : enemies) {
        EnemyAI& gunman = *enemy->GetComponent<EnemyAI>();
        EXPECT_FALSE(gunman.PatrolMode) << enemy->name;
        EXPECT_TRUE(gunman.Once) << enemy->name << " shoots at the player in range";
        EXPECT_TRUE(enemy->GetComponent<AggressiveHitDetector>()->CrossHair->ActiveSelf()) << enemy->name;
    }
    EXPECT_LT(hub.Health, health) << "their shots land";
}

TEST(QuestEnemies, APoolShortOfTheCountPlacesWhatItHasAndSaysSo) {
    QuestWorld q(100);
    GameManager& hub = *q.hub;
    QuestData& quest = q.Quest(0);
    // The pool drops to 2 while NumberOfEnemies and the places stay at 3. The smallest of the
    // three numbers decides how many are placed, and the quest goes on with those.
    quest.EnemyPool.pop_back();
    hub.OnQuest = true;
    hub.StartQuest();
    EXPECT_TRUE(quest.EnemyPool.empty());
    EXPECT_NE(GameObject::Find("Quest1Enemy1"), nullptr);
    EXPECT_NE(GameObject::Find("Quest1Enemy2"), nullptr);
    EXPECT_TRUE(q.w.log().ContainsFragment("needs 3 enemies but has 2 in its pool and 3 places; 2 are placed"));
}

TEST(QuestEnemies, KillsOutsideTheFightAreIgnoredAndTheWaveCounterStartsOver) {
    QuestWorld q(100);
    GameManager& hub = *q.hub;
    // Neither a fight nor a quest is running yet, so this kill is dropped. Counted, it would end
    // the later fight one enemy early.
    hub.RegisterQuestEnemyKill(nullptr);
    EXPECT_EQ(hub.QuestKillCount, 0) << "no fight, no count";
    QuestData& quest = q.Quest(0);
    quest.NumberOfEnemies = 4;
    // Four enemies in waves of two. The wave counter reads 1 after the first kill and returns to 0
    // on the second, while the total goes on to 2. The third kill leaves the quest open and the
    // fourth completes it.
    quest.EnemyWaveNumber = 2;
    // Stands in for a started fight, so that the kills count without any enemy being placed. That
    // is also why a null enemy will do.
    hub.QuestSpawning = true;
    hub.OnQuest = true;
    hub.RegisterQuestEnemyKill(nullptr);
    EXPECT_EQ(hub.WaveKillCount, 1);
    hub.RegisterQuestEnemyKill(nullptr);
    EXPECT_EQ(hub.WaveKillCount, 0) << "the wave counter starts over";
    EXPECT_EQ(hub.CurrentQuestKillsText->text, "2");
    hub.RegisterQuestEnemyKill(nullptr);
    EXPECT_TRUE(hub.OnQuest);
    hub.RegisterQuestEnemyKill(nullptr);
    EXPECT_FALSE(hub.OnQuest) << "a fight-only quest completes on the last kill";
}
}  // namespace
