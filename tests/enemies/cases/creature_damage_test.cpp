// A creature's damage through its bridge: truncated hits, the impact effects,
// the health bar, the one cut 0.1 s after death with its report and pickup,
// and the player's invincibility sequences.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/creatures/CutMeshOnDeath.h"
#include "enemies/creatures/PlayerInvincibilitySequence.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/packages/thirdperson/HitRecord.h"
#include "platform/ui/Image.h"
#include "quests/QuestData.h"
#include "tests/enemies/cases/EnemiesWorld.h"

namespace {
TEST(CreatureDamage, HitsAreTruncatedTowardZeroAndSpecialHitsShowTheirImpact) {
    struct Case { float damage; bool special; int health; bool impact; };
    // A droid starts with 60 health and the fraction of a hit is dropped: 12.9 takes 12 and leaves
    // 48, 0.99 takes nothing, and 59.5 takes 59 and leaves 1. Rounding that last hit to the
    // nearest number would kill the droid.
    for (auto [damage, special, health, impact] :
         {Case{12.9f, false, 48, false}, {12.9f, true, 48, true}, {0.99f, false, 60, false}, {59.5f, false, 1, false}}) {
        // Each case gets its own world, so neither lost health nor an impact effect already
        // showing carries over to the next.
        EnemiesWorld w;
        GameObject& droid = w.Droid("Droid", {5, 0, 5});
        CutOf(droid).TakeDamage(damage, special);
        EXPECT_EQ(CreatureOf(droid).health, health) << damage;
        EXPECT_EQ(CutOf(droid).specialAttackImpactParticle->ActiveSelf(), impact) << damage << (special ? " special" : "");
        EXPECT_TRUE(droid.ActiveSelf()) << damage;
    }
}

TEST(CreatureDamage, ABulletSparksAtItsPointAndHurtsLikeAHit) {
    EnemiesWorld w;
    GameObject& droid = w.Droid("Droid", {5, 0, 5});
    // The sparks are new objects in the world, so they are detected by comparing the object count
    // before and after the hit. The damage is cut down as for any hit: 20.7 takes 20 and leaves 40
    // of 60.
    const size_t before = w.test.world.Objects().size();
    HitRecord hit;
    hit.damage = 20.7f;
    hit.point = {5, 1.2f, 5};
    EXPECT_EQ(DeliverHit(droid, hit), 1);
    EXPECT_EQ(CreatureOf(droid).health, 40);
    EXPECT_GT(w.test.world.Objects().size(), before) << "the sparks";
    EXPECT_FALSE(CutOf(droid).specialAttackImpactParticle->ActiveSelf());
}

TEST(CreatureDamage, WithoutACreatureAIEveryHitIsIgnored) {
    EnemiesWorld w;
    CutMeshOnDeath* cut = nullptr;
    w.test.Build([&] { cut = &w.test.Create("Statue").AddComponent<CutMeshOnDeath>(); });
    w.Step();
    cut->TakeDamage(1000, true);
    // Half a second is well past the cut delay, so a cut wrongly scheduled by the hit would have
    // happened by now.
    w.StepSeconds(0.5f);
    EXPECT_TRUE(cut->gameObject->ActiveSelf());
    EXPECT_FALSE(cut->meshCutted);
}

TEST(CreatureDamage, TheBarShowsTheHealthLeftWithinZeroAndOne) {
    struct Case { float maxHealth; float damage; float fill; };
    // The creature's own health stays at 60; only the bar's maximum changes. 30 damage leaves 30
    // of 60, a fill of 0.5. 75 would take the fill below 0, and -30 would take it to 1.5, so both
    // are held at the ends. A maximum of 0 or less has no meaningful ratio and must show an empty
    // bar, not infinity or a negative fill.
    for (auto [maxHealth, damage, fill] : {Case{60, 30, 0.5f}, {60, 75, 0}, {60, -30, 1}, {0, 10, 0}, {-5, 10, 0}}) {
        EnemiesWorld w;
        GameObject& droid = w.Droid("Droid", {5, 0, 5});
        CutOf(droid).maxHealth = maxHealth;
        CutOf(droid).TakeDamage(damage, false);
        const float shown = CutOf(droid).HealthBar->fillAmount();
        EXPECT_FALSE(std::isnan(shown)) << maxHealth << " " << damage;
        EXPECT_FLOAT_EQ(shown, fill) << maxHealth << " " << damage;
    }
}

TEST(CreatureDamage, TwoFatalHitsCutOnceAfterATenthOfASecond) {
    EnemiesWorld w({.spawner = true, .maximumAIToSpawn = 4});
    // The spawned droids go for the robot while the test waits, and invincibility keeps their
    // strikes from changing its health.
    w.hub->PlayerInvincible = true;
    w.StepTo(6);
    ASSERT_EQ(w.Count(), 4);
    GameObject& droid = *w.Droids()[0];
    Kill(droid);
    EXPECT_FALSE(CutOf(droid).HealthCanvas->ActiveSelf()) << "the bar goes at once";
    // The second blow lands between the first one's death and its cut. The first cut is due at 0.1
    // s and is checked at about 0.11 s; anything the second blow started would be due near 0.15 s,
    // which the later 0.2 s wait covers. The count must go from 4 to 3 once, not on to 2.
    w.StepSeconds(0.05f);
    Kill(droid);
    EXPECT_TRUE(droid.ActiveSelf()) << "not before 0.1 s";
    w.StepSeconds(0.06f);
    EXPECT_FALSE(droid.ActiveSelf());
    EXPECT_TRUE(CutOf(droid).meshCutted);
    EXPECT_EQ(w.Count(), 3);
    w.StepSeconds(0.2f);
    EXPECT_EQ(w.Count(), 3) << "the second hit's sequence finds it cut";

    GameObject& body = *CutOf(droid).objectToCut;
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(body.transform.Parent(), nullptr) << "left lying where the droid fell";
}

TEST(CreatureDamage, AQuestCreatureCountsForTheQuestNotTheSpawner) {
    EnemiesWorld w({.spawner = true, .maximumAIToSpawn = 2});
    w.hub->PlayerInvincible = true;
    QuestData* quest = nullptr;
    w.test.Build([&] {
        quest = &w.test.Create("Quest1").AddComponent<QuestData>();
        quest->QuestType = 2;
        quest->NumberOfEnemies = 3;
    });
    w.hub->CurrentQuestData = quest;
    w.hub->QuestSpawning = true;
    w.StepTo(6);
    ASSERT_EQ(w.Count(), 2);
    // This creature is made with isDroid false and outside the spawner's container. Its death must
    // raise the quest's tally while the spawner's count stays at 2.
    GameObject& creature = w.Droid("QuestCreature", {8, 0, 8}, false);
    Kill(creature);
    w.StepSeconds(0.2f);
    EXPECT_FALSE(creature.ActiveSelf());
    EXPECT_EQ(w.hub->QuestKillCount, 1);
    EXPECT_EQ(w.Count(), 2);
}

TEST(CreatureDamage, ACutDropsOnePickupAtTheCreature) {
    EnemiesWorld w;
    // The hub's five kinds; the sixth, ammunition, has no counter here and drops nothing.
    std::vector<GameObject*> kinds;
    w.test.Build([&] {
        for (const char* name : {"Health", "Goat", "Swan", "Deer", "Chicken"}) {
            kinds.push_back(&w.test.Create(name));
            // All kinds start hidden, so one that is visible after a cut can only be that cut's
            // drop.
            kinds.back()->SetActive(false);
        }
    });
    GameManager& hub = *w.hub;
    hub.HealthPickUpObject = kinds[0];
    hub.GoatObject = kinds[1];
    hub.SwanObject = kinds[2];
    hub.DeerObject = kinds[3];
    hub.ChickenObject = kinds[4];
    int drops = 0;
    for (int i = 0; i < 24; ++i) {
        // Each droid stands 0.1 m further along z than the one before, from 6 up to 8.3, so a
        // pickup left at an earlier droid's place fails the position check.
        GameObject& droid = w.Droid("Droid" + std::to_string(i), {6, 0, 6 + 0.1f * i});
        Kill(droid);
        w.StepSeconds(0.15f);
        int shown = 0;
        for (GameObject* kind : kinds) {
            if (!kind->ActiveSelf()) continue;
            ++shown;
            EXPECT_EQ(kind->transform.Position(), droid.transform.Position()) << kind->name;
            kind->SetActive(false);
        }
        EXPECT_LE(shown, 1) << "cut " << i;
        drops += shown;
        // The hub's flags are cleared together with the objects, so a pickup from this cut does
        // not count as still out at the next.
        hub.HealthPickUpActive = hub.GoatActive = hub.SwanActive = hub.DeerActive = hub.ChickenActive = false;
    }
    // If the six kinds come up about equally often, 24 cuts give around 20 drops. Asking for more
    // than 12 leaves wide room for chance.
    EXPECT_GT(drops, 12) << "five kinds in six have their object";
}

TEST(PlayerInvincibility, LastsWhileAnySequenceIsActive) {
    EnemiesWorld w;
    GameObject *first = nullptr, *second = nullptr;
    w.test.Build([&] {
        first = &w.test.Create("Cutscene");
        first->AddComponent<PlayerInvincibilitySequence>();
        first->SetActive(false);
        second = &w.test.Create("Celebration");
        second->AddComponent<PlayerInvincibilitySequence>();
        second->SetActive(false);
    });
    // Both sequences were added and then switched off during the build, and that must leave no
    // invincibility behind.
    EXPECT_FALSE(w.hub->PlayerInvincible);
    first->SetActive(true);
    EXPECT_TRUE(w.hub->PlayerInvincible);
    // The second starts before the first ends. A plain flag that the first sequence cleared on its
    // way out would fail here, since the second still needs it.
    second->SetActive(true);
    first->SetActive(false);
    EXPECT_TRUE(w.hub->PlayerInvincible) << "the second is still on";
    const int health = w.hub->Health;
    w.hub->PlayerDamage(10);
    EXPECT_EQ(w.hub->Health, health);
    second->SetActive(false);
    EXPECT_FALSE(w.hub->PlayerInvincible);
}
}  // namespace
