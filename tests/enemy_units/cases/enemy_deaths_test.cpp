// The deaths of the ground enemies: the reward, the quest's count and pool, the
// police robot's dispatch slot and pool, and the silent withdrawal.
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.h"
#include "platform/engine/GameObject.h"
#include "police/PoliceCarHealth.h"
#include "quests/QuestData.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/enemies/HunterPieces.h"
#include "scenes/police/PoliceUnits.h"
#include "session/PrefKeys.h"
#include "tests/enemy_units/cases/EnemyUnitsWorld.h"

namespace {
GameObject& Gunman(EnemyUnitsWorld& w, const std::string& name, Vector3 at) {
    GameObject* g = nullptr;
    w.Build([&] {
        g = &hunters::FightingGunman(name, nullptr, BodyKind::Gangster, 0);
        g->transform.SetPosition(at);
    });
    w.Step();
    return *g;
}

GameObject& RobotOfTopPool(EnemyUnitsWorld& w) {
    GameObject* robot = nullptr;
    w.Build([&] { robot = &PoliceRobotUnit("PoliceRobotUnit"); });
    w.hub->PolicePoolListE.push_back(robot);
    w.hub->PoliceParentPool.push_back(robot);
    return *robot;
}

// A second unit of the top pool that only holds a dispatch slot.
GameObject& StandInOfTopPool(EnemyUnitsWorld& w) {
    GameObject* unit = nullptr;
    w.Build([&] {
        unit = &w.s.test.Create("StandIn");
        unit->AddComponent<PoliceCarHealth>().PoolNumber = 5;
        unit->SetActive(false);
    });
    w.hub->PolicePoolListE.push_back(unit);
    w.hub->PoliceParentPool.push_back(unit);
    return *unit;
}
}  // namespace

TEST(EnemyDeath, AKillPaysOnceAndTheCoinsAreSavedAtOnce) {
    EnemyUnitsWorld w;
    const int coins = w.hub->Coins, xp = w.hub->XP;
    GameObject& g = Gunman(w, "Gunman", {0, 0, 40});
    auto& health = *g.GetComponent<EnemyHealth>();
    health.DeathPoints = 35;
    health.LifeValue = 20;
    health.DealDamage(health.Health + 40);
    health.DealDamage(10);  // a corpse takes more, and pays nothing more
    health.Die();
    EXPECT_EQ(w.hub->EnemyKillCount, 1);
    EXPECT_EQ(w.hub->KillPoints, 35);
    EXPECT_EQ(w.hub->Coins, coins + 100);
    EXPECT_EQ(w.hub->XP, xp + 50);
    EXPECT_EQ(w.s.SavedInt(PrefKeys::Coins), coins + 100) << "in the store's file before the next save";
    EXPECT_EQ(w.hub->WantedLevelPoints, 20);
    EXPECT_TRUE(health.DeathDoll->ActiveSelf());
    EXPECT_TRUE(health.DeathEffect->ActiveSelf());
    EXPECT_EQ(health.DeathEffect->transform.Position(), g.transform.Position());
    const int drops = w.hub->HealthPickUpActive + w.hub->GoatActive + w.hub->SwanActive + w.hub->DeerActive +
                      w.hub->ChickenActive;
    EXPECT_LE(drops, 1) << "one drop a death";
}

TEST(EnemyDeath, AQuestEnemyCountsForTheFightAndReturnsToTheQuestsPool) {
    EnemyUnitsWorld w;
    QuestData& quest = *w.hub->QuestDataHolder->QuestDataContainer[0];
    quest.NumberOfEnemies = 2;
    quest.QuestType = 2;
    w.hub->CurrentQuestData = &quest;
    w.hub->QuestSpawning = true;
    GameObject& g = Gunman(w, "QuestEnemy", {0, 0, 40});
    g.GetComponent<EnemyHealth>()->QuestEnemy = true;
    g.GetComponent<EnemyHealth>()->DealDamage(1000);
    EXPECT_EQ(w.hub->QuestKillCount, 1);
    EXPECT_TRUE(quest.EnemyPool.empty()) << "the body lies there for a while";
    w.StepSeconds(3.0f);
    EXPECT_TRUE(g.ActiveSelf());
    w.StepSeconds(0.2f);
    EXPECT_FALSE(g.ActiveSelf());
    EXPECT_TRUE(w.InPool(quest.EnemyPool, g));
    EXPECT_EQ(g.GetComponent<EnemyHealth>()->Health, g.GetComponent<EnemyHealth>()->_Health);
    EXPECT_EQ(w.hub->QuestKillCount, 1) << "the reset counts nothing";
}

// The top level's robot comes on foot at the street, leaves the pool at its
// death, frees its one slot then (not again at its reset) and is back in the
// pool 3.1 s later.
TEST(EnemyDeath, APoliceRobotFreesItsDispatchSlotOncePerDeath) {
    EnemyUnitsWorld w;
    GameObject& robot = RobotOfTopPool(w);
    GameObject& standIn = StandInOfTopPool(w);
    w.hub->IncreaseWantedLevel(1200);
    ASSERT_TRUE(robot.ActiveSelf());
    EXPECT_EQ(robot.transform.Position(), Vector3(30, 0, 0)) << "at the second-nearest point, on the street";
    w.StepSeconds(5.1f);
    ASSERT_TRUE(standIn.ActiveSelf());
    ASSERT_EQ(w.hub->ActivePoliceCars, 2);

    auto& health = *robot.GetComponent<EnemyHealth>();
    health.DealDamage(100000);
    EXPECT_EQ(w.hub->ActivePoliceCars, 1);
    EXPECT_FALSE(w.InPool(w.hub->PolicePoolListE, robot));
    w.StepSeconds(3.2f);
    EXPECT_FALSE(robot.ActiveSelf()) << "a second free would have sent it out again";
    EXPECT_TRUE(w.InPool(w.hub->PolicePoolListE, robot));
    EXPECT_EQ(w.hub->ActivePoliceCars, 1);

    // The next death frees one slot again.
    standIn.GetComponent<PoliceCarHealth>()->DeadWithoutFight();
    ASSERT_TRUE(robot.ActiveSelf()) << "sent again for the returned stand-in";
    EXPECT_EQ(w.hub->ActivePoliceCars, 1);
    health.DealDamage(100000);
    EXPECT_EQ(w.hub->ActivePoliceCars, 1) << "its free sent the stand-in back out";
}

// The wanted timer runs out: units go back without a fight; nothing is paid,
// dropped or added to the points, so no star comes back.
TEST(EnemyDeath, TheWithdrawalTakesUnitsBackSilently) {
    EnemyUnitsWorld w;
    GameObject& robot = RobotOfTopPool(w);
    const int coins = w.hub->Coins;
    w.hub->IncreaseWantedLevel(1200);
    ASSERT_TRUE(robot.ActiveSelf());
    ASSERT_EQ(w.StarsLit(), 5);
    w.hub->CoolDownTime = 0.05f;
    w.StepSeconds(0.2f);
    EXPECT_FALSE(robot.ActiveSelf());
    EXPECT_TRUE(w.InPool(w.hub->PolicePoolListE, robot));
    EXPECT_FALSE(robot.GetComponent<EnemyHealth>()->Dead);
    EXPECT_EQ(w.hub->ActivePoliceCars, 0);
    EXPECT_EQ(w.hub->Coins, coins);
    EXPECT_EQ(w.hub->EnemyKillCount, 0);
    EXPECT_EQ(w.hub->WantedLevelPoints, 0);
    EXPECT_EQ(w.StarsLit(), 0);
    EXPECT_FALSE(w.hub->IsWanted);
    EXPECT_FALSE(w.hub->HealthPickUpActive || w.hub->GoatActive || w.hub->SwanActive || w.hub->DeerActive ||
                 w.hub->ChickenActive);
    w.StepSeconds(4);
    EXPECT_FALSE(robot.ActiveSelf()) << "no late reset sends it out";
    EXPECT_EQ(w.StarsLit(), 0);
}
