#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {
class Marker : public Component {};

struct ScenesFixture : ::testing::Test {
    TestWorld w;
    int loads = 0;
    ScenesFixture() {
        SceneManager::Register(0, "Start", [] { GameObject::Create("StartThing").AddComponent<Marker>(); });
        SceneManager::Register(1, "Splash", [] { GameObject::Create("SplashThing"); });
        SceneManager::Register(5, "City", [] { GameObject::Create("CityThing"); });
        SceneManager::SceneLoaded().Subscribe([this] { ++loads; });
    }
};

TEST_F(ScenesFixture, LoadReplacesAtEndOfFrameAndKeepsPersistentObjects) {
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1) << "nothing changes before the end of the frame";
    w.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    auto& keeper = w.Create("Timer");
    DontDestroyOnLoad(keeper);
    auto& child = w.Create("TimerChild", &keeper.transform);
    Ref<GameObject> keepRef(child);
    SceneManager::LoadScene("Splash");
    w.Step();
    EXPECT_EQ(GameObject::Find("StartThing"), nullptr);
    EXPECT_NE(GameObject::Find("SplashThing"), nullptr);
    SceneManager::LoadScene(5);
    w.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 5);
    EXPECT_NE(GameObject::Find("Timer"), nullptr) << "a persistent object survives two loads";
    EXPECT_TRUE(keepRef) << "and its children with it";
    EXPECT_EQ(loads, 3);
}

TEST_F(ScenesFixture, AsyncLoadReportsProgressThenReplaces) {
    auto op = SceneManager::LoadSceneAsync("City");
    std::vector<float> progress;
    while (!op->isDone && progress.size() < 20) {
        w.Step();
        progress.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "City");
    EXPECT_EQ(loads, 1);
}

TEST_F(ScenesFixture, UnknownSceneIsALogLineAndNoLoad) {
    SceneManager::LoadScene(3);
    SceneManager::LoadScene("Nowhere");
    auto op = SceneManager::LoadSceneAsync(9);
    w.Step(10);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(w.log.Contains("Scene with build index 3 is not registered"));
    EXPECT_TRUE(w.log.Contains("Scene 'Nowhere' is not registered"));
}
}  // namespace
