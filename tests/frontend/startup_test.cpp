/*
 * Drives the start of the game frame by frame: the version mark kept in the preferences, the
 * loader that fills a bar and changes scene, the splash that hands over to it, and small start-up
 * helpers. Each test opens its own world, registers any scenes it needs by index, creates objects
 * inside Build, then calls Step and reads the result. Preferences are set before Build, so they
 * are in place when the components run. A scene change is recognised by the active index or name,
 * a marker object, or a flag set by the scene's builder.
 */
#include <gtest/gtest.h>
#include <thread>
#include <chrono>

#include "frontend/Loading.h"
#include "frontend/SplashLoader.h"
#include "frontend/SplashMusic.h"
#include "frontend/StartUp.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "scenes/SceneParts.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "tests/support/TestWorld.h"

namespace {
struct StartUpWorld {
    TestWorld test;  // with its own preference store in a temporary directory
};

// The version mark moves on with every update; what the player earned stays.
TEST(VersionMark, AnUpdateWritesTheNewVersionAndKeepsTheProgress) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool logged;         // an update from a known version says so
    };
    // An absent mark and the running version both stay silent, while an empty mark counts as a
    // stored, different version and is logged. The text "<running>" is swapped below for
    // Application::version(), so that case holds whatever the version is.
    for (auto [stored, logged] : {Case{nullptr, false}, Case{"0.0.1-old", true}, Case{"", true}, Case{"<running>", false}}) {
        SCOPED_TRACE(stored ? stored : "absent");
        StartUpWorld w;
        PlayerPrefs::SetInt(PrefKeys::Coins, 500);
        PlayerPrefs::SetInt(PrefKeys::TutorialPlayed, 1);
        // Tests the pointer and not the text, so the empty string is still written to the store
        // and only nullptr leaves the key unset.
        if (stored)
            PlayerPrefs::SetString(PrefKeys::CurrentVersion,
                                   std::string(stored) == "<running>" ? Application::version() : stored);
        w.test.Build([] { GameObject::Create("StartUp").AddComponent<DeletePreviousData>(); });
        w.test.Step();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins, 0), 500);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TutorialPlayed, 0), 1);
        EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::CurrentVersion), Application::version());
        EXPECT_EQ(w.test.log.ContainsFragment("Saved progress kept across the update"), logged);
    }
}

TEST(Loader, FillsItsBarWithTheLoadsProgressThenTheSceneTakesOver) {
    StartUpWorld w;
    SceneManager::Register(2, "Intro", [] { GameObject::Create("IntroMarker"); });
    Loading* loader = nullptr;
    w.test.Build([&] { loader = &MakeLoader(2, false); });
    Image& bar = *loader->LoadingFiller;
    w.test.Step(3);
    EXPECT_FALSE(loader->IsLoading) << "idle until its object is activated";
    EXPECT_EQ(bar.fillAmount(), 0) << "the bar shows 0 before the load starts";
    loader->gameObject->SetActive(true);
    std::vector<float> fills;
    // The bar belongs to the scene being left, so this reference tests false once that scene is
    // gone and the loop ends there. The limit of 20 samples stops the loop if the load never
    // finishes.
    Ref<Image> barRef = &bar;
    while (barRef && fills.size() < 20) {
        w.test.Step();
        if (barRef) fills.push_back(barRef->fillAmount());
    }
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 0) << "the first frame only starts the load";
    // Strictly greater: a frame that repeats the previous fill fails, so the load must advance on
    // every sampled frame after the first.
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]) << "frame " << i;
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    EXPECT_NE(GameObject::Find("IntroMarker"), nullptr);
}

TEST(Loader, WithoutLoadDefaultSceneActivatingDoesNothing) {
    StartUpWorld w;
    SceneManager::Register(2, "Intro", [] {});
    Loading* loader = nullptr;
    w.test.Build([&] {
        loader = &MakeLoader(2, false);
        loader->LoadDefaultScene = false;
    });
    loader->gameObject->SetActive(true);
    w.test.Step(20);
    // No scene has been loaded through the manager here, so the index stays at -1 even after 20
    // frames with the loader active.
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1);
}

TEST(Splash, HandsOverToTheIntroAndItsMusicPlaysOnUntilAScenesSwitchesItOff) {
    StartUpWorld w;
    bool introBuilt = false;
    SceneManager::Register(2, "Intro", [&] { introBuilt = true; });
    SceneManager::Register(5, "City", [] { GameObject::Create("Switch").AddComponent<DisableSplashBGM>(); });
    Loading* loader = nullptr;
    w.test.Build([&] {
        auto& music = GameObject::Create("SplashBGM");
        auto& source = music.AddComponent<AudioSource>();
        source.clip = AudioClip::Create("Theme", 30);
        source.loop = true;
        music.AddComponent<SplashBGM>();
        // Built with index 0, so the 2 expected after one Step shows that the splash has changed
        // the target by then.
        loader = &MakeLoader(0, false);
        GameObject::Create("SplashLoader").AddComponent<SplashLoader>().Loader = loader;
    });
    w.test.Step();
    EXPECT_EQ(loader->DefaultSceneIndex, 2);
    EXPECT_TRUE(loader->gameObject->ActiveSelf());
    ASSERT_TRUE(w.test.StepUntil([&] { return introBuilt; }, 30));
    auto* splash = FindObjectOfType<SplashBGM>();
    ASSERT_NE(splash, nullptr) << "the music survives the load";
    EXPECT_TRUE(splash->GetComponent<AudioSource>()->isPlaying());
    SceneManager::LoadScene(5);
    w.test.Step(2);
    // Looked up again after the second load, as the pointer from before would not show whether the
    // object is still there.
    splash = FindObjectOfType<SplashBGM>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->Enabled());
    EXPECT_FALSE(splash->GetComponent<AudioSource>()->isPlaying());
}

TEST(Splash, SwitchingOffWithoutSplashMusicIsHarmless) {
    StartUpWorld w;
    w.test.Build([] { GameObject::Create("Switch").AddComponent<DisableSplashBGM>(); });
    w.test.Step();
    EXPECT_TRUE(w.test.log.Lines().empty());
}

TEST(StartUpHelpers, NeverSleepAndLoadByName) {
    StartUpWorld w;
    Application::sleepTimeout = SleepTimeout::SystemSetting;
    SceneManager::Register(6, "SecretMode", [] { GameObject::Create("SecretMarker"); });
    LoadExamples* examples = nullptr;
    w.test.Build([&] {
        GameObject& o = GameObject::Create("StartUp");
        o.AddComponent<NeverSleepInvoker>();
        examples = &o.AddComponent<LoadExamples>();
    });
    w.test.Step();
    EXPECT_EQ(Application::sleepTimeout, SleepTimeout::NeverSleep);
    ASSERT_TRUE(examples->CallOperation("LoadExample", std::string("SecretMode")));
    w.test.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SecretMode") << "at once, not over frames";
}
// The splash hands over only once the start's remote data are in place, with
// the loading screen up meanwhile; its wait is bounded in wall time, and a
// fetch slower than that is left to land later.
TEST(Splash, WaitsForTheRemoteDataThenHandsOver) {
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "the data arrive" : "the wait runs out");
        StartUpWorld w;
        SceneManager::Register(2, "Intro", [] {});
        QuorvaneDataManager* remote = nullptr;
        SplashLoader* splash = nullptr;
        w.test.Build([&] { remote = &MakeRemoteDataManager(); });
        // Lets the manager's first frame pass before the flag is cleared, so nothing run in that
        // frame can set it again.
        w.test.Step();
        remote->RemoteDataSettled = false;  // as while a fetch is on its way
        w.test.Build([&] {
            Loading& loader = MakeLoader(2, false);
            splash = &GameObject::Create("SplashLoader").AddComponent<SplashLoader>();
            splash->Loader = &loader;
            auto [screen, bar] = MakeLoadingScreen("WaitingForData");
            splash->WaitingScreen = &screen;
            splash->WaitingFiller = &bar;
            // 600 seconds cannot run out during the test, so there the hand-over comes from the
            // data. 0.05 seconds is 50 ms, which the 80 ms sleep below outlasts in real time.
            splash->FetchWaitSeconds = arrives ? 600.0f : 0.05f;
        });
        Ref<GameObject> loader = splash->Loader->gameObject;
        w.test.Step(5);
        EXPECT_FALSE(loader->ActiveSelf()) << "no hand-over while the data are on their way";
        EXPECT_TRUE(splash->WaitingScreen->ActiveSelf()) << "the loading screen shows meanwhile";
        if (arrives)
            remote->RemoteDataSettled = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
        w.test.Step(2);
        EXPECT_TRUE(loader->ActiveSelf());
        EXPECT_EQ(loader->GetComponent<Loading>()->DefaultSceneIndex, 2);
        EXPECT_FALSE(splash->WaitingScreen->ActiveSelf());
    }
}

}  // namespace
