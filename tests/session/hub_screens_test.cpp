/*
 * Exercises the hub's screens and controls: pause, failure, restart, home, the sky button, play
 * time and the release of held input. Each test builds its own SessionWorld, with either a hub
 * from BuildHub or a full later visit, and runs frames so that start-up and input take effect
 * before the checks. Touches are aimed through UISystem at the centre of a control's screen
 * rectangle, and scene changes run through SceneManager, so layout, hit order and loading are
 * tested along with the hub. The last test chains two sessions over one preference store.
 */
#include <gtest/gtest.h>

#include "frontend/Loading.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/TouchButton.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "quests/QuestData.h"
#include "scenes/CityBuilders.h"
#include "scenes/city/CityGenerator.h"
#include "session/PrefKeys.h"
#include "tests/session/SessionWorld.h"

namespace {
TEST(HubScreens, PauseAndResumeSwapTheScreensAndTheTimeScale) {
    SessionWorld w;
    GameManager& hub = w.BuildHub({.withRobot = true});
    w.Step();
    hub.Pause();
    EXPECT_TRUE(hub.PauseScreen->ActiveSelf());
    for (GameObject* o : {hub.IndicatorCanvas.get(), hub.AllControls.get(), hub.NavigationInterface.get()})
        EXPECT_FALSE(o->ActiveSelf()) << o->name;
    EXPECT_EQ(Time::timeScale(), 0);
    hub.Resume();
    EXPECT_FALSE(hub.PauseScreen->ActiveSelf());
    for (GameObject* o : {hub.IndicatorCanvas.get(), hub.AllControls.get(), hub.NavigationInterface.get()})
        EXPECT_TRUE(o->ActiveSelf()) << o->name;
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(HubScreens, PausingWhileShootingLeavesNoShotHeldAfterResume) {
    SessionWorld w;
    GameManager& hub = w.OpenLaterVisit();
    // The fire button can take a touch only while the interface is on show, so this is settled
    // before the touch is sent.
    ASSERT_TRUE(hub.MasterUserInterface->ActiveSelf());
    Vector2 fire = hub.ShootButton->gameObject->GetComponent<RectTransform>()->ScreenRect().center();
    // Pointer 1 is never lifted in this test. The button has to come up through the pause and
    // resume, not through a finger leaving it.
    UISystem::Current().PointerDown(1, fire);
    w.Step(2);
    ASSERT_TRUE(hub.ShootButton->IsPressed());
    ASSERT_TRUE(CrossPlatformInputManager::GetButton("RobotGunFire"));
    hub.Pause();
    w.Step();
    hub.Resume();
    w.Step(2);
    EXPECT_FALSE(hub.ShootButton->IsPressed());
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("RobotGunFire"));
}

// The pause and failed screens lie over everything else on their canvas: the
// quest banner and the phone button under them neither show through nor take taps.
TEST(HubScreens, PauseAndFailedScreensCoverTheQuestBannerAndTheCallButtons) {
    struct Case { const char* screen; };
    for (auto [screen] : {Case{"PauseScreen"}, Case{"FailedScreen"}}) {
        SCOPED_TRACE(screen);
        SessionWorld w;
        GameManager& hub = w.OpenLaterVisit();
        // The banner and the phone button are both switched on before the screen opens, so there
        // is something under it to cover.
        hub.QuestInstructionBox->SetActive(true);
        hub.CallResumeButton->SetActive(true);
        GameObject* shown = nullptr;
        if (std::string(screen) == "PauseScreen") {
            hub.Pause();
            shown = hub.PauseScreen.get();
        } else {
            // Damage equal to the remaining health brings it to zero. The failed screen follows
            // after a delay, which 5.1 s outlasts.
            hub.PlayerDamage(hub.Health);
            w.StepSeconds(5.1f);
            shown = hub.FailedScreen.get();
        }
        ASSERT_TRUE(shown->ActiveSelf());
        // Climbs from the object to the root, because a tap may land on a child of the screen and
        // not on the screen object itself. A null object skips the loop and counts as not under
        // it.
        auto under = [&](GameObject* o) {
            for (Transform* t = o ? &o->transform : nullptr; t; t = t->Parent())
                if (t == &shown->transform) return true;
            return false;
        };
        for (GameObject* covered : {hub.CallResumeButton.get(), hub.QuestInstructionBox.get()}) {
            Vector2 at = covered->GetComponent<RectTransform>()->ScreenRect().center();
            Graphic* top = UISystem::Current().RaycastAt(at);
            EXPECT_TRUE(top && under(top->gameObject)) << covered->name << " takes the tap over the screen";
        }
        auto drawn = UISystem::Current().DrawList(10, 11);
        ASSERT_FALSE(drawn.empty());
        EXPECT_TRUE(under(drawn.back().graphic->gameObject)) << "the screen is drawn last on its canvas";
    }
}

TEST(HubScreens, RestartAndHomeLoadTheirScenesThroughTheLoader) {
    struct Case {
        const char* operation;
        int scene;
    };
    for (auto [operation, scene] : {Case{"Restart", 5}, Case{"Home", 3}}) {
        SessionWorld w;
        // Small marker scenes stand under the indices the hub loads, so the active index alone
        // tells which scene was reached.
        SceneManager::Register(3, "MainMenu", [] { GameObject::Create("MenuMarker"); });
        SceneManager::Register(5, "City", [] { GameObject::Create("CityMarker"); });
        GameManager& hub = w.BuildHub();
        w.Step();
        PlayerPrefs::SetInt(PrefKeys::Coins, 42);
        ASSERT_TRUE(hub.CallOperation(operation));
        EXPECT_TRUE(hub.Loader->ActiveSelf());
        // The target index is handed to the loader at once, while the old scene is still active;
        // the wait below covers the load itself.
        EXPECT_EQ(hub.Loader->GetComponent<Loading>()->DefaultSceneIndex, scene);
        ASSERT_TRUE(w.StepUntil([&] { return SceneManager::ActiveSceneIndex() == scene; }, 30)) << operation;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 42) << "what play saved stays";
    }
}

// The sky button: k = index; at or past the end nothing changes. Start-up
// shows sky 0, so the first press moves on to sky 1 (it used to show sky 0
// again, and the first press seemed to do nothing).
TEST(HubScreens, SkyButtonCyclesTheSkies) {
    // One row gives the number of skies and the expected index after each press. With three skies
    // the presses from sky 0 give 1, 2, 0, 1, 2; with a single sky each press wraps straight back
    // to 0.
    struct Case {
        int skies;
        std::vector<int> shown;  // sky after each press
    };
    for (const auto& [skies, shown] : {Case{3, {1, 2, 0, 1, 2}}, Case{4, {1, 2, 3, 0, 1}}, Case{1, {0, 0}}}) {
        SCOPED_TRACE(std::to_string(skies) + " skies");
        SessionWorld w;
        GameManager& hub = w.BuildHub({.withRobot = true, .skies = skies});
        std::vector<std::string> labels{"Day", "Night", "Rain", "Storm"};
        // The arrays are filled before the first step, because start-up already shows sky 0 and
        // puts its sprite on the button.
        for (int i = 0; i < skies; ++i) {
            hub.SkyboxMaterial[i] = Material::Create("Skybox", labels[i]);
            hub.SkyboxString[i] = labels[i];
            hub.Skyboxsprite[i] = "Sky" + labels[i];
        }
        w.Step();
        EXPECT_EQ(hub.Skyboxchange->sprite, "SkyDay") << "the button shows the sky on show";
        for (int k : shown) {
            hub.ChangeSkybox();
            EXPECT_EQ(RenderSettings::Current().skybox->name, labels[k]);
            EXPECT_EQ(hub.Skyboxtext->text, labels[k]);
            EXPECT_EQ(hub.Skyboxchange->sprite, "Sky" + labels[k]);
        }
    }
}

TEST(HubScreens, EachSkyBringsItsWeatherLightAndRoad) {
    // The layers are the first three children of RainEffects, in child order. Sky 1 alone turns
    // the light off, and sky 3 alone swaps in the wet road.
    struct Case {
        int sky;
        bool light;
        bool layers[3];
        const char* road;
    };
    SessionWorld w;
    GameManager& hub = w.BuildHub({.withRobot = true});
    w.Step();
    Transform& weather = hub.RainEffects->transform;
    auto layer = [&](int i) { return weather.GetChild(i)->gameObject->ActiveSelf(); };
    // One press after another from the start-up's sky 0: 1, 2, 3, then 0 again clears the weather.
    for (const Case& c : {Case{1, false, {false, false, false}, "RoadDry"},
                          Case{2, true, {true, false, false}, "RoadDry"}, Case{3, true, {false, true, true}, "RoadWet"},
                          Case{0, true, {false, false, false}, "RoadDry"}}) {
        hub.ChangeSkybox();
        SCOPED_TRACE("sky " + std::to_string(c.sky));
        EXPECT_EQ(hub.Light->ActiveSelf(), c.light);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(layer(i), c.layers[i]) << "layer " << i;
        EXPECT_EQ(hub.Road->mainTexture(), c.road);
    }
    // This hub has four skies, so 7 lies past the end. The press must leave it at 7, neither
    // wrapping it to 0 nor moving it on.
    hub.index = 7;
    hub.ChangeSkybox();
    EXPECT_EQ(hub.index, 7) << "an index past the end changes nothing";
}

TEST(HubScreens, PlayTimeCountsRealTimeEvenInPause) {
    SessionWorld w;
    GameManager& hub = w.BuildHub({.withRobot = true});
    w.Step();
    hub.Pause();
    // Pausing sets the time scale to 0, so only unscaled time moves. The checks fall at about 59.5
    // s, 60.5 s and 120.5 s, on either side of the first minute mark and just past the second.
    w.StepSeconds(59.5f);
    EXPECT_FALSE(w.analytics.Contains("PlayMins1"));
    w.StepSeconds(1);
    EXPECT_EQ(w.analytics.Count("PlayMins1"), 1) << "60 s of real time in pause";
    EXPECT_EQ(hub.CurrentAnalyticMinutes, 1);
    w.StepSeconds(60);
    EXPECT_TRUE(w.analytics.Contains("PlayMins2"));
    EXPECT_FALSE(hub.AnalyticsTimeFreeze);
}

TEST(HubScreens, DisableAllInputsPutsEveryOnScreenControlUp) {
    SessionWorld w;
    GameManager& hub = w.OpenLaterVisit();
    Vector2 sprint = hub.SprintButton->gameObject->GetComponent<RectTransform>()->ScreenRect().center();
    // Pointer 2 stays down to the end of the test, so Sprint can drop only because of
    // DisableAllInputs.
    UISystem::Current().PointerDown(2, sprint);
    w.Step(2);
    ASSERT_TRUE(CrossPlatformInputManager::GetButton("Sprint"));
    ASSERT_TRUE(CrossPlatformInputManager::ReleaseNotification().HasListeners());
    hub.DisableAllInputs();
    w.Step();
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("Sprint"));
}
// A second session in the same run starts from what the first one saved, with
// full health and energy.
TEST(HubScreens, RestartStartsASecondSessionFromTheSavedProgress) {
    SessionWorld w;
    // The preferences are written before the scene loads, because the hub takes its saved progress
    // from them when it starts.
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);
    PlayerPrefs::SetInt(PrefKeys::Coins, 800);
    // The builder runs at each load of scene 5, so the restart gets a new hub and a new ATM. It
    // holds the world by reference, which is valid because the world outlives both sessions.
    SceneManager::Register(5, "City", [&] {
        GameManager& hub = w.BuildHub({.withRobot = true});
        BuildCityEconomy(hub, CityLayout{});  // an ATM 7 m ahead of the start
    });
    SceneManager::LoadScene(5);
    w.StepSeconds(1);
    GameManager* first = GameManager::Instance.get();
    ASSERT_NE(first, nullptr);
    // Leaves 40 health and 600 energy, so the full values checked at the end cannot be left over
    // from the first session.
    first->PlayerDamage(60);
    first->ConsumeEnergy(400);
    // The coins come from a visit to the ATM, as a player earns them.
    GameObject* atm = GameObject::Find("ATM");
    ASSERT_NE(atm, nullptr);
    first->RobotPlayer->transform.SetPosition(atm->transform.Position() + atm->transform.Forward() + Vector3(0, 0.2f, 0));
    w.Step(3);
    // 800 saved coins plus the ATM's 100 make 900, the balance the second session must open with.
    ASSERT_EQ(first->Coins, 900);
    // XP and the quest index go straight into the store and not through the first hub, so the
    // second hub can have them only by loading them.
    PlayerPrefs::SetInt(PrefKeys::XP, 30);
    PlayerPrefs::SetInt(PrefKeys::CurrentQuest, 1);
    // This reference turns false once the first hub is destroyed, which the raw pointer cannot
    // show. Waiting for that and for a new Instance keeps the old hub from being taken for the new
    // one.
    Ref<GameManager> firstRef = first;
    first->Restart();
    ASSERT_TRUE(w.StepUntil([&] { return !firstRef && GameManager::Instance; }, 60)) << "a new scene, a new hub";
    w.Step();
    GameManager& second = *GameManager::Instance;
    EXPECT_EQ(second.Coins, 900);
    EXPECT_EQ(second.XP, 30);
    EXPECT_EQ(second.CoinsText->text, "900");
    EXPECT_EQ(second.CurrentQuest, 1);
    // The saved quest index counts from zero, so 1 selects the object named Quest2.
    EXPECT_EQ(second.CurrentQuestData->gameObject->name, "Quest2");
    EXPECT_EQ(second.Health, 100);
    EXPECT_EQ(second.Energy, 1000);
    EXPECT_FLOAT_EQ(second.HealthFiller->fillAmount(), 1.0f);
    EXPECT_FALSE(second.Dead);
}
}  // namespace
