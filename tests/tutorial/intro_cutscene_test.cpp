// The intro cutscene (build index 2): played to its end on the first launch,
// it marks itself seen and hands over to the main menu; later launches offer
// the skip button, and a skip loads the menu once and marks nothing.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/PreferenceStore.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "session/PrefKeys.h"
#include "tests/support/TestWorld.h"
#include "tutorial/LoadAfterVideo.h"

namespace {
struct IntroRun {
    TestWorld test;
    std::vector<int> loaded;
    explicit IntroRun(int seen) {
        RegisterGameScenes();
        PlayerPrefs::SetInt(PrefKeys::FirstTimeCutScenePlayed, seen);
        SceneManager::SceneLoaded().Subscribe([this] { loaded.push_back(SceneManager::ActiveSceneIndex()); });
        SceneManager::LoadScene(GameScenes::Intro);
        test.Step(2);
    }
    // What the file holds: written and saved, not only in memory.
    int SavedInt(const std::string& key) {
        auto store = PreferenceStore::Open(test.services->DataDirectory() / Services::PreferenceFileName);
        return store->GetInt(key, -1);
    }
    bool Shown(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o && o->ActiveInHierarchy();
    }
    bool ReachScene(int index, float seconds) {
        return test.StepUntil([index] { return SceneManager::ActiveSceneIndex() == index; },
                              static_cast<int>(seconds * 60));
    }
};
}  // namespace

TEST(IntroCutscene, TheFirstLaunchPlaysToTheEndThenTheMenuAndMarksItSeen) {
    IntroRun run(0);
    EXPECT_FALSE(run.Shown("SkipButton")) << "the first intro cannot be skipped";
    EXPECT_TRUE(run.test.analytics.Contains("CutSceneStart"));
    auto* director = FindObjectOfType<PlayableDirector>();
    ASSERT_TRUE(director && director->isPlaying());
    const double length = director->duration();

    // Part way in, a subtitle shows over the first shot.
    run.test.StepSeconds(2);
    EXPECT_TRUE(run.Shown("SkylineCamera"));
    Text* subtitle = GameObject::Find("SubtitleText")->GetComponent<Text>();
    EXPECT_FALSE(subtitle->text.empty());
    EXPECT_FLOAT_EQ(subtitle->color.a, 1);
    EXPECT_EQ(run.loaded, (std::vector<int>{GameScenes::Intro}));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstTimeCutScenePlayed), 0) << "not before the end";

    ASSERT_TRUE(run.ReachScene(GameScenes::MainMenu, static_cast<float>(length) + 3));
    EXPECT_GE(Time::timeAsDouble(), length) << "the menu follows the end, not before";
    EXPECT_EQ(run.loaded, (std::vector<int>{GameScenes::Intro, GameScenes::MainMenu}));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstTimeCutScenePlayed), 1);
    EXPECT_EQ(run.SavedInt(PrefKeys::FirstTimeCutScenePlayed), 1) << "saved at once";
    EXPECT_EQ(run.test.analytics.Count("CutSceneEnd"), 1);
    EXPECT_FALSE(run.test.analytics.Contains("CutSceneSkip"));
}

TEST(IntroCutscene, ALaterLaunchOffersTheSkipWhichLoadsTheMenuOnceAndMarksNothing) {
    IntroRun run(1);
    ASSERT_TRUE(run.Shown("SkipButton"));
    PlayerPrefs::SetInt(PrefKeys::FirstTimeCutScenePlayed, 7);  // a skip leaves the mark as it was
    run.test.StepSeconds(1);
    GameObject::Find("SkipButton")->GetComponent<Button>()->Click();
    ASSERT_TRUE(run.ReachScene(GameScenes::MainMenu, 3));
    // Long past the intro's own end: its stop does not load the menu again.
    run.test.StepSeconds(20);
    EXPECT_EQ(run.loaded, (std::vector<int>{GameScenes::Intro, GameScenes::MainMenu}));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstTimeCutScenePlayed), 7);
    EXPECT_EQ(run.test.analytics.Count("CutSceneSkip"), 1);
    EXPECT_FALSE(run.test.analytics.Contains("CutSceneEnd"));
}

TEST(IntroCutscene, WithoutALoaderTheEndIsALogLineAndNothingBreaks) {
    TestWorld test;
    LoadAfterVideo* handOver = nullptr;
    PlayableDirector* director = nullptr;
    test.Build([&] {
        GameObject& o = GameObject::Create("Intro");
        director = &o.AddComponent<PlayableDirector>();
        director->playableAsset = std::make_shared<TimelineAsset>();
        director->playableAsset->fixedDuration = 1;
        handOver = &o.AddComponent<LoadAfterVideo>();
        handOver->playableDirector = director;
    });
    test.StepSeconds(2);
    EXPECT_TRUE(test.log.ContainsFragment("LoadAfterVideo: no Loader"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::FirstTimeCutScenePlayed), 1) << "the intro was still watched";
}
