/*
 * Runs a short chain of scenes, each asking for the next from its first Update, and looks at how a
 * StartChain with a target scene bends the route. Scenes steps the world and lists the scenes it
 * passes through, while the static counter in Starts tells whether the splash ever began. The
 * chain object is made before the first step and stays alive until the stepping is done.
 */
#include <gtest/gtest.h>

#include "app/run/StartChain.h"
#include "tests/support/TestWorld.h"

namespace {
class Starts : public Component {
public:
    // Static, so it can still be read after the splash and its components are gone. That also
    // carries it from test to test, which is why the fixture sets it to 0.
    static inline int count = 0;

protected:
    // Counts in Start and not on creation: a component that is created but removed before its
    // first frame leaves the count at 0.
    void Start() override { ++count; }
};

class Loader : public Component {
public:
    int next = 1;

protected:
    void Update() override {
        // Asks once only; without the flag the load would be requested again in each frame this
        // component lives on.
        if (!asked_) SceneManager::LoadScene(next);
        asked_ = true;
    }

private:
    bool asked_ = false;
};

struct ChainFixture : ::testing::Test {
    TestWorld w;
    ChainFixture() {
        Starts::count = 0;
        SceneManager::Register(0, "Start", [] {
            auto& keeper = GameObject::Create("RemoteData");
            DontDestroyOnLoad(keeper);
            GameObject::Create("StartUp").AddComponent<Loader>().next = 1;
        });
        SceneManager::Register(1, "Splash", [] {
            auto& splash = GameObject::Create("Splash");
            splash.AddComponent<Starts>();
            splash.AddComponent<Loader>().next = 2;
        });
        SceneManager::Register(2, "Intro", [] { GameObject::Create("Intro"); });
        SceneManager::Register(5, "City", [] { GameObject::Create("City"); });
    }
    // Looks once after each step and drops repeats, so a scene that stays for several frames is
    // listed once.
    std::vector<std::string> Scenes(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            w.Step();
            if (seen.empty() || seen.back() != SceneManager::ActiveSceneName())
                seen.push_back(SceneManager::ActiveSceneName());
        }
        return seen;
    }
};

TEST_F(ChainFixture, WithoutATargetTheScenesHandOverAsTheyWill) {
    StartChain chain(w.world, -1);
    // Six frames are more than the two hand-overs need, so the list also shows that the chain
    // comes to rest in "Intro".
    EXPECT_EQ(Scenes(6), (std::vector<std::string>{"Start", "Splash", "Intro"}));
    EXPECT_EQ(Starts::count, 1);
}

TEST_F(ChainFixture, ATargetReplacesTheSplashBeforeItsFirstFrame) {
    StartChain chain(w.world, 5);
    // The splash still becomes the active scene for a frame and is listed, but its components are
    // replaced before they start.
    EXPECT_EQ(Scenes(6), (std::vector<std::string>{"Start", "Splash", "City"}));
    EXPECT_EQ(Starts::count, 0) << "the splash never started";
    EXPECT_NE(GameObject::Find("RemoteData"), nullptr) << "what the start scene keeps stays";
    EXPECT_TRUE(w.log.Contains("Start-up done: loading scene 5 instead of 1 (Splash)"));
    EXPECT_TRUE(chain.Redirected());
}

TEST_F(ChainFixture, ATargetTheStartSceneHandsOverToIsLeftAlone) {
    // Scene 1 is where the start scene leads anyway, so nothing is replaced. The splash then runs
    // as usual and moves on to "Intro"; the target does not stop the chain there.
    StartChain chain(w.world, 1);
    EXPECT_EQ(Scenes(6), (std::vector<std::string>{"Start", "Splash", "Intro"}));
    EXPECT_EQ(Starts::count, 1);
}
}  // namespace
