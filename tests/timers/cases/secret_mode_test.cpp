/*
 * Plays the brawler fight in a stepped test world: a SecretModeWorld loads the scene, finds the
 * level and its hero, and the SecretMode tests then step time and read back what the level, the
 * hero, the analytics and the GlobalTimer hold. Progress is judged from two sides, the level's
 * currentWave and the enemies whose health is not dead. The pointers belong to the scene loaded in
 * the constructor, so after a restart the level is looked up again. The Brawler test at the end
 * needs no scene and builds its own hero and two targets.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/brawler/BrawlerEnemy.h"
#include "platform/packages/brawler/BrawlerFighter.h"
#include "platform/packages/brawler/BrawlerHealth.h"
#include "platform/packages/brawler/BrawlerLevel.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "tests/support/TestWorld.h"
#include "timers/GlobalTimer.h"

namespace {
// The secret-mode scene as the game loads it, with a city to leave to.
struct SecretModeWorld {
    TestWorld test;
    BrawlerLevel* level = nullptr;
    BrawlerHealth* hero = nullptr;

    // Both scenes are registered before the load. The lookups wait for a step because
    // level->player is read at once, so the level must exist and already hold its player.
    SecretModeWorld() {
        SceneManager::Register(5, "City", [] { GameObject::Create("CityMarker"); });
        SceneManager::Register(6, "SecretMode", BuildSecretModeScene);
        SceneManager::LoadScene("SecretMode");
        test.Step();
        level = FindObjectOfType<BrawlerLevel>();
        hero = level->player->GetComponent<BrawlerHealth>();
    }
    // Collected afresh on every call, so a droid that has fallen since the last call drops out.
    // The health is read without a null check: an enemy here must carry a BrawlerHealth.
    std::vector<BrawlerHealth*> Standing() const {
        std::vector<BrawlerHealth*> standing;
        for (BrawlerEnemy* enemy : FindObjectsOfType<BrawlerEnemy>())
            if (auto* h = enemy->gameObject->GetComponent<BrawlerHealth>(); !h->dead) standing.push_back(h);
        return standing;
    }
    bool WaitForWave(int wave) {
        // The wave number alone is not enough, because callers count and strike the enemies right
        // after; one at least must be standing. The limit is 1200 steps, 20 s at 60 steps a
        // second.
        return test.StepUntil([&] { return level->currentWave == wave && !Standing().empty(); }, 60 * 20);
    }
    void KnockDownAll() {
        // Standing() builds its list before the first blow, so the deaths cannot disturb the loop.
        for (BrawlerHealth* h : Standing()) h->TakeDamage(1e6f);
    }
};

TEST(SecretMode, TheWavesComeInTurnThenTheBossWhoseFallCompletesTheMode) {
    SecretModeWorld w;
    w.hero->maxHealth = w.hero->health = 1e6f;  // the droids' blows do not end this one
    AudioSource& music = *GameObject::Find("SecretModeMusic")->GetComponent<AudioSource>();
    EXPECT_TRUE(music.isPlaying()) << "the fight has its music";
    // Indexed by wave - 1: three droids, then five, then the boss alone as wave 3.
    const std::vector<size_t> sizes = {3, 5, 1};
    for (int wave = 1; wave <= 3; ++wave) {
        ASSERT_TRUE(w.WaitForWave(wave)) << "wave " << wave;
        // WaitForWave returns at the first step with an enemy standing, so this also demands that
        // the whole wave is up at that same step.
        EXPECT_EQ(w.Standing().size(), sizes[wave - 1]) << "wave " << wave;
        EXPECT_EQ(w.level->enemiesLeft, static_cast<int>(sizes[wave - 1]));
        w.KnockDownAll();
        w.test.Step();
    }
    ASSERT_TRUE(w.test.StepUntil([] { return GameObject::Find("SecretModeCompletePopUp") != nullptr; }, 60 * 5));
    // The events and the music are read 1.1 s after the pop-up shows, so what follows it within
    // that time counts too.
    w.test.StepSeconds(1.1f);
    // The order is part of the check: the boss arrives inside wave 3, so its fall comes after
    // SM_3Wave_End and before the pop-up.
    const std::vector<std::string> expected = {"SM_Start",      "SM_1Wave_Start", "SM_1Wave_End",   "SM_2Wave_Start",
                                               "SM_2Wave_End",  "SM_3Wave_Start", "SM_Boss_Arrive", "SM_3Wave_End",
                                               "SM_Boss_Died",  "SM_Complete_Popup"};
    std::vector<std::string> events;
    for (const std::string& name : w.test.analytics.Names())
        if (name.rfind("SM_", 0) == 0) events.push_back(name);
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(GlobalTimer::Instance->isSecretModeCompleted);
    EXPECT_FALSE(music.Enabled()) << "the completion silences the scene";
}

TEST(SecretMode, TheHeroPunchesTheFirstWaveDown) {
    SecretModeWorld w;
    ASSERT_TRUE(w.WaitForWave(1));
    w.test.Press("MeeleButton");
    // The button stays down for the whole wait, up to 2400 steps. The last droid has to be seen
    // down while currentWave is still 1, or the condition is missed.
    ASSERT_TRUE(w.test.StepUntil([&] { return w.level->currentWave == 1 && w.Standing().empty(); }, 60 * 40))
        << "the droids walk up to the robot and go down under its fists";
    w.test.Release("MeeleButton");
    EXPECT_GT(w.hero->health, 0);
    EXPECT_LT(w.hero->health, w.hero->maxHealth) << "they struck back";
}

TEST(SecretMode, AFallenHeroGetsTheFailedScreenOverAStoppedGame) {
    SecretModeWorld w;
    // With 1 health left and no button pressed, the fight can only go the droids' way; the wait
    // leaves them time to walk up.
    w.hero->health = 1;
    ASSERT_TRUE(w.test.StepUntil([] { return GameObject::Find("SecretModeFailedScreen") != nullptr; }, 60 * 40));
    EXPECT_TRUE(w.hero->dead);
    EXPECT_TRUE(w.level->playerDefeated);
    EXPECT_EQ(Time::timeScale(), 0);
    GlobalTimer::Instance->RestartGame();
    // w.level belongs to the fight that was lost, so the level is searched for anew. Finding one
    // is not enough, since the old level would match until the reload; it must also be undefeated.
    ASSERT_TRUE(w.test.StepUntil([] { return FindObjectOfType<BrawlerLevel>() != nullptr &&
                                             !FindObjectOfType<BrawlerLevel>()->playerDefeated; }, 60));
    EXPECT_EQ(Time::timeScale(), 1) << "a fresh fight";
}

TEST(SecretMode, PauseAndTheRestartSequenceGoThroughTheTimer) {
    SecretModeWorld w;
    AudioSource* score = GameObject::Find("SecretModeMusic")->GetComponent<AudioSource>();
    w.level->Pause();
    EXPECT_NE(GameObject::Find("SecretModePauseScreen"), nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    // Under the pause only the score plays on.
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_TRUE(score->ignoreListenerVolume);
    GlobalTimer::Instance->ResumeGame();
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(score->ignoreListenerVolume);
    w.level->RestartLevel();
    // 1.9 s falls just short of the 2 s delay. The 120 steps after it give 2 s more, and the scene
    // reached is the city, not a second secret mode.
    w.test.StepSeconds(1.9f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SecretMode") << "it waits 2 s first";
    ASSERT_TRUE(w.test.StepUntil([] { return SceneManager::ActiveSceneName() == "City"; }, 120));
}

// A hero and two droids that do not move: one in reach, one beyond.
TEST(Brawler, TheComboEndsWithAKickThatHitsTwiceAsHardOnTheNearestInReach) {
    TestWorld test;
    BrawlerFighter* fighter = nullptr;
    BrawlerHealth *near = nullptr, *far = nullptr;
    test.Build([&] {
        fighter = &GameObject::Create("Hero").AddComponent<BrawlerFighter>();
        fighter->damage = 10;
        // The first tuple is spelled out so that the list's element type can be deduced; the
        // second is converted to it. target points at the local near or far, which is how the loop
        // fills them.
        for (auto [name, z, target] : {std::tuple{"Near", 1.5f, &near}, {"Far", 3.0f, &far}}) {
            GameObject& droid = GameObject::Create(name);
            droid.transform.SetPosition({0, 0, z});
            *target = &droid.AddComponent<BrawlerHealth>();
            (*target)->maxHealth = 1000;
            (*target)->hurtTrigger = (*target)->deathTrigger = "";
            droid.AddComponent<BrawlerEnemy>();
        }
    });
    test.Step();
    struct Case {
        float waitBefore;
        float health;  // of the near droid after the strike: a long wait starts the combo again
    };
    // Blows take 10 and the third in a row takes 20. The 1.5 s wait makes the third strike a first
    // one again: 980 goes to 970, where a kick would have left 960. Two more at 0.5 s then give
    // 960 and, with the kick, 940.
    for (auto [wait, health] : {Case{0, 990}, {0.5f, 980}, {1.5f, 970}, {0.5f, 960}, {0.5f, 940}}) {
        test.StepSeconds(wait);
        fighter->Strike();
        EXPECT_EQ(near->health, health) << "after a wait of " << wait;
    }
    EXPECT_EQ(far->health, 1000) << "out of reach";
}
}  // namespace
