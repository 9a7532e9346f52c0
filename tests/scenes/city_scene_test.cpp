/*
 * Plays the loaded city through a test world: input and positions go in, frames are stepped, and
 * results are read from the hub, the scene's objects, the captured analytics and the saved
 * preferences. The first test is one continuous session in which the robot lands, walks, jumps and
 * dies, so each stage starts from the state the one before left. The second moves the robot by
 * hand towards the singer and away again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "tests/support/TestWorld.h"

namespace {
// The game's scenes in a test world.
struct GameRun {
    // Declared before analytics, which binds to a member of it; members are built in this order.
    TestWorld test;  // with its own preference store in a temporary directory
    AnalyticsCapture& analytics = test.analytics;
    GameRun() { RegisterGameScenes(); }
    // What the store's file holds: only saved values.
    int SavedInt(const std::string& key) {
        // Opens the file afresh, so a value set in memory but not yet written is not seen. A
        // missing key gives -1, which cannot be mistaken for a stored 0 or 1.
        auto store = PreferenceStore::Open(test.services->DataDirectory() / Services::PreferenceFileName);
        return store->GetInt(key, -1);
    }
};

TEST(CityScene, TheSessionStartsAndTheRobotWalksJumpsAndDies) {
    GameRun run;
    SceneManager::LoadScene(GameScenes::City);
    run.test.Step(2);
    ASSERT_TRUE(GameManager::Instance);
    GameManager& hub = *GameManager::Instance;
    EXPECT_TRUE(run.analytics.Contains("Gameplay"));
    EXPECT_EQ(run.SavedInt(PrefKeys::Skyboxinform), 1);
    EXPECT_EQ(hub.Health, 100);
    EXPECT_EQ(hub.CoinsText->text, "0");
    EXPECT_TRUE(hub.InteractableTutorialPlaying) << "a first visit opens with the fly-through";

    GameObject& robot = *hub.RobotPlayer;
    auto& motor = *robot.GetComponent<CharacterMotor>();
    ASSERT_TRUE(run.test.StepUntil([&] { return motor.isGrounded; }, 300)) << "the robot stands on the sidewalk";
    run.test.StepSeconds(0.5f);

    Vector3 before = robot.transform.Position();
    run.test.SetAxis("Vertical", 1);
    run.test.StepSeconds(1.5f);
    run.test.SetAxis("Vertical", 0);
    Vector3 after = robot.transform.Position();
    // Height is left out, so a fall or a step in the ground does not count as walking.
    float walked = Vec3::Distance({before.x, 0, before.z}, {after.x, 0, after.z});
    EXPECT_GT(walked, 2.0f) << "1.5 s of full forward";

    // The walk may end on other ground, so the robot must be standing again before its height is
    // taken as the base of the jump.
    ASSERT_TRUE(run.test.StepUntil([&] { return motor.isGrounded; }, 120));
    float ground = robot.transform.Position().y;
    run.test.Press("Jump");
    run.test.Step();
    run.test.Release("Jump");
    float highest = ground;
    // Keeps the peak over 60 frames, since by the end the robot may be down again.
    for (int frame = 0; frame < 60; ++frame) {
        run.test.Step();
        highest = std::max(highest, robot.transform.Position().y);
    }
    EXPECT_GT(highest - ground, 0.5f) << "the jump lifts the robot";

    // Four hits of 30 make 120, past the 100 checked above; three would make only 90. The bar must
    // still read exactly 0.
    for (int hit = 0; hit < 4; ++hit) hub.PlayerDamage(30);
    EXPECT_TRUE(hub.Dead);
    EXPECT_TRUE(hub.DeathScreen->ActiveSelf());
    EXPECT_FLOAT_EQ(hub.HealthFiller->fillAmount(), 0);
    EXPECT_TRUE(run.analytics.Contains("PlayerDead"));
    run.test.StepSeconds(5.1f);
    EXPECT_TRUE(hub.FailedScreen->ActiveSelf());
    EXPECT_EQ(Time::timeScale(), 0);
}
// The street singer's song plays while the player is near him, and stops when he leaves.
TEST(CityScene, TheStreetSingersSongPlaysOnlyNearHim) {
    GameRun run;
    SceneManager::LoadScene(GameScenes::City);
    run.test.Step(2);
    ASSERT_TRUE(GameManager::Instance);
    GameObject* singer = GameObject::Find("StreetSinger");
    ASSERT_NE(singer, nullptr);
    AudioSource& song = *singer->GetComponent<AudioSource>();
    GameObject& robot = *GameManager::Instance->RobotPlayer;
    run.test.Step(10);
    EXPECT_FALSE(song.isPlaying()) << "the player starts out of reach";
    // Set down 2 units in front of him, then 20, clear of either side of his reach; the 0.1 lift
    // keeps the robot from starting in the ground.
    robot.transform.SetPosition(singer->transform.Position() + singer->transform.Forward() * 2.0f + Vector3(0, 0.1f, 0));
    run.test.Step(5);
    EXPECT_TRUE(song.isPlaying());
    robot.transform.SetPosition(singer->transform.Position() + singer->transform.Forward() * 20.0f + Vector3(0, 0.1f, 0));
    run.test.Step(5);
    EXPECT_FALSE(song.isPlaying());
}
}  // namespace
