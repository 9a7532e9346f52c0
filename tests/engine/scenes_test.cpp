/*
 * Takes SceneManager through direct and asynchronous loads and checks when the switch happens,
 * what survives it and which of two requests wins. The fixture registers three scenes, each an
 * index, a name and a function that builds its objects, and counts finished loads through
 * SceneLoaded. A load call just places a request; the frames stepped afterwards carry it out, so
 * tests step the world between asking and looking.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {
class Marker : public Component {};

// Leaves an object behind when it is destroyed, kept on purpose or not.
class Litterer : public Component {
public:
    bool keep = false;
    void OnDestroy() override {
        GameObject& left = GameObject::Create(keep ? "Kept" : "Leftover");
        if (keep) DontDestroyOnLoad(left);
    }
};

struct ScenesFixture : ::testing::Test {
    // A member, so the world exists before the constructor body registers scenes through the
    // static SceneManager.
    TestWorld w;
    int loads = 0;
    ScenesFixture() {
        SceneManager::Register(0, "Start", [] { GameObject::Create("StartThing").AddComponent<Marker>(); });
        SceneManager::Register(1, "Splash", [] { GameObject::Create("SplashThing"); });
        // Indexes need not be consecutive. 3 and 9 stay unregistered for the unknown-scene test,
        // and the last test fills 2.
        SceneManager::Register(5, "City", [] { GameObject::Create("CityThing"); });
        SceneManager::SceneLoaded().Subscribe([this] { ++loads; });
    }
};

TEST_F(ScenesFixture, LoadReplacesAtEndOfFrameAndKeepsPersistentObjects) {
    SceneManager::LoadScene(0);
    // -1 stands for no scene loaded yet.
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1) << "nothing changes before the end of the frame";
    w.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
    auto& keeper = w.Create("Timer");
    DontDestroyOnLoad(keeper);
    // Attached after its parent was marked persistent, so the protection has to cover later
    // children too.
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
    // The limit of 20 frames ends the loop if the load never completes; the assertion after it
    // then fails.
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
    // An unknown scene still gives an operation object to read, one that never becomes done.
    auto op = SceneManager::LoadSceneAsync(9);
    w.Step(10);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(w.log.Contains("Scene with build index 3 is not registered"));
    EXPECT_TRUE(w.log.Contains("Scene 'Nowhere' is not registered"));
}

TEST_F(ScenesFixture, LoadAskedInTheFrameAnAsyncLoadCompletesWins) {
    auto op = SceneManager::LoadSceneAsync("City");
    // Four frames bring the progress to 0.8, so both loads fall due in the next one.
    w.Step(4);  // the fifth frame completes it
    ASSERT_FALSE(op->isDone);
    SceneManager::LoadScene("Splash");
    w.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Splash") << "the load asked for last wins";
    // Twice the five frames an asynchronous load takes, so a request that was merely put off would
    // show.
    w.Step(10);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Splash") << "the earlier request does not come back";
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(w.log.Contains("Scene load of 'City' replaced by the later load of 'Splash'"));
}

TEST_F(ScenesFixture, ObjectsMadeDuringAnUnloadSurviveOnlyWhenKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        // Registers index 2 anew on each pass, with that pass's keep captured by value. Leaving
        // this scene destroys the Litterer, whose OnDestroy makes a new object in the middle of
        // the unload.
        SceneManager::Register(2, "Litter", [keep] { GameObject::Create("Litterer").AddComponent<Litterer>().keep = keep; });
        SceneManager::LoadScene(2);
        w.Step();
        ASSERT_NE(GameObject::Find("Litterer"), nullptr);
        SceneManager::LoadScene("Splash");
        w.Step();
        EXPECT_NE(GameObject::Find("SplashThing"), nullptr);
        EXPECT_EQ(GameObject::Find("Leftover"), nullptr) << "made in OnDestroy during the unload";
        EXPECT_EQ(GameObject::Find("Kept") != nullptr, keep);
    }
}
}  // namespace
