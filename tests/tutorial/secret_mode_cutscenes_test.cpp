// The secret mode's cutscenes in its real scene: the intro first, the waves
// after it; the boss's arrival hides the player and the interface a while.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/packages/brawler/BrawlerEnemy.h"
#include "platform/packages/brawler/BrawlerHealth.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "scenes/tutorial/SecretModeCutscenes.h"
#include "tests/support/TestWorld.h"
#include "tutorial/EnableItemsAfterCutScene.h"

namespace {
// Loads the secret mode scene with its cutscenes installed and steps until it is running.
struct SecretRun {
    TestWorld test{1.0f / 30};
    SecretRun() {
        RegisterGameScenes();
        // Comes before the load so that the cutscenes are in place when the scene is built.
        InstallSecretModeCutscenes();
        SceneManager::LoadScene(GameScenes::SecretModeName);
        test.Step(2);
    }
    // The hook is shared by the whole process. Left set, it would add the cutscenes to scenes
    // loaded by later tests.
    ~SecretRun() { SecretModeCutscenes() = nullptr; }
    // False for a missing object as well as for one hidden by itself or by a parent.
    static bool Shown(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o && o->ActiveInHierarchy();
    }
};
}  // namespace

TEST(SecretModeCutscenes, TheIntroPlaysBeforeTheWavesAndTheBossArrivalHidesThePlayerAWhile) {
    SecretRun run;
    auto* items = FindObjectOfType<EnableItemsAfterCutScene>();
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(items->Player && items->UI);
    EXPECT_TRUE(SecretRun::Shown("SecretModeIntroCamera"));
    EXPECT_FALSE(SecretRun::Shown("SecretModeLevel")) << "the waves wait for the intro";
    EXPECT_FALSE(items->UI->ActiveSelf()) << "so does the fight's interface";
    run.test.StepSeconds(1);
    EXPECT_EQ(GameObject::Find("SecretModeIntroSubtitle")->GetComponent<Text>()->text, "SECRET MODE");
    EXPECT_FALSE(run.test.analytics.Contains("SM_Start"));

    // 4.5 s in all since the scene came up: the intro is over, and the level, the interface and
    // the start event have arrived together.
    run.test.StepSeconds(3.5f);
    EXPECT_FALSE(SecretRun::Shown("SecretModeIntroCamera"));
    EXPECT_TRUE(SecretRun::Shown("SecretModeLevel"));
    EXPECT_TRUE(items->UI->ActiveSelf());
    EXPECT_TRUE(run.test.analytics.Contains("SM_Start"));
    EXPECT_FALSE(run.test.log.ContainsFragment("no object tagged")) << "the scene gave both";

    // Held as references because both objects are about to be hidden and are checked in that
    // state.
    GameObject& player = *items->Player;
    GameObject& ui = *items->UI;
    ASSERT_TRUE(items->BossCutscene);
    // The boss comes on facing the hero; then, for the test, right beside him.
    GameObject& boss = *items->BossCutscene->gameObject->transform.Parent()->gameObject;
    // Flattened so that a difference in height does not count towards the angle.
    Vector3 toHero = player.transform.Position() - boss.transform.Position();
    toHero.y = 0;
    EXPECT_LT(Vec3::Angle(boss.transform.Forward(), toHero), 5) << "its arrival shows its face";
    // Within striking distance, so that the absence of blows below is owed to the cutscene and not
    // to the gap between them.
    boss.transform.SetPosition(player.transform.Position() + Vector3(0, 0, 1.5f));
    boss.GetComponent<BrawlerEnemy>()->target = &player;
    BrawlerHealth& hero = *player.GetComponent<BrawlerHealth>();
    // Taken before the boss appears, as the base for both health checks: equal during the
    // cutscene, lower after it.
    const float healthBefore = hero.health;
    boss.SetActive(true);
    run.test.Step(2);
    EXPECT_FALSE(player.ActiveSelf());
    EXPECT_FALSE(ui.ActiveSelf());
    EXPECT_TRUE(SecretRun::Shown("BossCutsceneCamera"));
    // Still inside the cutscene. The next wait brings the time to about 3.5 s, when the player and
    // the interface are back.
    run.test.StepSeconds(2.5f);
    EXPECT_EQ(boss.GetComponent<BrawlerEnemy>()->strikes, 0) << "no blow at a hero off the stage";
    EXPECT_EQ(hero.health, healthBefore);
    run.test.StepSeconds(1);
    EXPECT_TRUE(player.ActiveSelf());
    EXPECT_TRUE(ui.ActiveSelf());
    EXPECT_FALSE(SecretRun::Shown("BossCutsceneCamera"));
    // Proves the boss was merely held back: with the same target and place, the blows now land.
    run.test.StepSeconds(3);
    EXPECT_GT(boss.GetComponent<BrawlerEnemy>()->strikes, 0) << "the fight goes on after the cutscene";
    EXPECT_LT(hero.health, healthBefore);
}
