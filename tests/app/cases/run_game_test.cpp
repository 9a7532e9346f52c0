// The program end to end on the game's own scenes: the start chain into the
// city, the city's start-up to the master user interface, and the pause and
// resume buttons, read back from the snapshot, analytics.jsonl and prefs.sqlite.
#include <gtest/gtest.h>

#ifdef ROBOCITY_GAME_SCENES
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/services/PreferenceStore.h"
#include "tests/app/cases/E2eSupport.h"
#include "tests/services/LoopbackServer.h"

namespace {
const std::string kExe = ROBOCITY_EXE;

// A run of the game's program.
struct GameRun : E2eRun {
    void Go(std::vector<std::string> args, const std::string& script = "") { E2eRun::Go(kExe, args, script); }
    const nlohmann::json& Hub() const { return Fields("GameManager", "GameManager"); }
};

std::string Version() {
    std::string out = RunChild(kExe, {"--version"}).out;  // "robocity 0.1.0\n"
    return out.substr(out.find(' ') + 1, out.find('\n') - out.find(' ') - 1);
}

bool Before(const std::vector<std::string>& events, const std::string& a, const std::string& b) {
    auto ia = std::find(events.begin(), events.end(), a), ib = std::find(events.begin(), events.end(), b);
    return ia != events.end() && ib != events.end() && ia < ib;
}

// The menu's screens clicked through, each a second apart once the menu shows.
std::string MenuWalk(const std::vector<std::string>& buttons, double from = 2) {
    std::string script;
    for (size_t i = 0; i < buttons.size(); ++i)
        script += "{\"at\": " + std::to_string(from + static_cast<double>(i)) + ", \"click\": \"" + buttons[i] + "\"}\n";
    return script;
}
// The intro seen once before offers its skip button.
const std::string kSkipIntro = "{\"at\": 1, \"click\": \"SkipButton\"}\n";
// A first launch watches the whole intro; the menu follows it.
constexpr double kAfterIntro = 19;
const std::vector<std::string> kPlayThrough = {"PlayButton", "RobotNextButton", "CarNextButton", "AnimalNextButton",
                                               "StoryModeButton"};

// A store from an earlier visit of this version: coins saved, the intro seen, the tutorial played.
void SeedStore(const GameRun& run, int coins) {
    std::filesystem::create_directories(run.data());
    auto store = PreferenceStore::Open(run.data() / "prefs.sqlite");
    store->SetString("CurrentVersion", Version());  // no wipe: the coins were earned in this version
    store->SetInt("Coins", coins);
    store->SetInt("TutorialPlayed", 1);
    store->SetInt("FirstTimeCutScenePlayed", 1);
    store->Save();
}

// The bot in the city from a store of an earlier visit, with the remote data `data` (the
// first call's time) served from a loopback server, for `seconds` at 0.05 s frames.
void BotInTheCity(GameRun& run, const std::string& data, int seconds, int seed) {
    LoopbackServer server;
    server.Routes().Get("/config", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(nlohmann::json{{"RemoteConfigData", data}}.dump(), "application/json");
    });
    ASSERT_TRUE(server.Start());
    SeedStore(run, 0);
    run.Go({"--scene", "5", "--seconds", std::to_string(seconds), "--step", "0.05", "--bot", "--seed",
            std::to_string(seed), "--remote-config", server.Url("http", "/config")});
}

// A fresh data directory: the intro plays to its end, the menu follows, and the first play goes to the tutorial.
TEST(RunGame, TheStartChainReachesTheMenuAndTheFirstPlayGoesToTheTutorial) {
    GameRun run;
    run.Go({"--seconds", "26"}, MenuWalk(kPlayThrough, kAfterIntro));
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["sceneIndex"], 4);
    EXPECT_EQ(LoadedScenes(run.data()), (std::vector<int>{0, 1, 2, 3, 4}));
    std::vector<std::string> events = AnalyticsNames(run.data());
    EXPECT_TRUE(Before(events, "SplashScreen", "CutSceneStart")) << ::testing::PrintToString(events);
    EXPECT_TRUE(Before(events, "CutSceneEnd", "MainMenu")) << ::testing::PrintToString(events);
    EXPECT_EQ(StoredInt(run.data(), "FirstTimeCutScenePlayed"), 1);
    EXPECT_TRUE(Before(events, "AnimalSelect", "ModeSelect")) << ::testing::PrintToString(events);
    EXPECT_EQ(StoredString(run.data(), "CurrentVersion"), Version()) << "the start scene's version check ran";
    EXPECT_EQ(StoredInt(run.data(), "TutorialPlayed"), 1);

    // The next start plays straight into the city.
    GameRun again;
    std::filesystem::copy(run.data(), again.data(), std::filesystem::copy_options::recursive);
    again.Go({"--seconds", "10"}, kSkipIntro + MenuWalk(kPlayThrough));
    ASSERT_EQ(again.result.exitCode, 0) << again.result.err;
    EXPECT_EQ(again.state["scene"], "City");
    EXPECT_EQ(LoadedScenes(again.data()), (std::vector<int>{0, 1, 2, 3, 5}));
    std::vector<std::string> later = AnalyticsNames(again.data());
    EXPECT_EQ(std::count(later.begin(), later.end(), "CutSceneSkip"), 1) << "seen once, skipped now";
    EXPECT_TRUE(Before(AnalyticsNames(again.data()), "ModeSelect", "Gameplay"));
}

// The guided tutorial finished step by step from a script: look, fire, CAR,
// the path toggled twice, FLY, the joystick and the four flying keys, then on
// by itself to the city.
TEST(RunGame, AScriptFinishesTheGuidedTutorialIntoTheCity) {
    const std::string script = R"({"at": 3.0, "axis": "Mouse X", "value": 0.5}
{"at": 3.1, "axis": "Mouse X", "value": 0}
{"at": 7.0, "press": "RobotGunFire"}
{"at": 7.5, "release": "RobotGunFire"}
{"at": 12, "click": "TutorialCarButton"}
{"at": 16, "click": "TutorialPathButton"}
{"at": 16.5, "click": "TutorialPathButton"}
{"at": 20, "click": "TutorialFlyButton"}
{"at": 24, "key": "W", "down": true}
{"at": 24.3, "key": "W", "down": false}
{"at": 28, "key": "J", "down": true}
{"at": 28.3, "key": "J", "down": false}
{"at": 32, "key": "L", "down": true}
{"at": 32.3, "key": "L", "down": false}
{"at": 36, "key": "I", "down": true}
{"at": 36.3, "key": "I", "down": false}
{"at": 40, "key": "K", "down": true}
{"at": 40.3, "key": "K", "down": false}
)";
    GameRun run;
    SeedStore(run, 0);
    run.Go({"--scene", "4", "--seconds", "60"}, script);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["scene"], "City");
    EXPECT_EQ(LoadedScenes(run.data()), (std::vector<int>{0, 1, 4, 5})) << "the start scenes hand over to the one asked for";
    std::vector<std::string> events = AnalyticsNames(run.data());
    for (const char* event : {"TutorialStart", "TutorialStep2", "TutorialStep3", "TutorialStep4", "TutorialStep5",
                              "TutorialStep6", "MoveSharkJoystick", "FlyingDown", "TutorialStep7", "TutorialEnd"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
    EXPECT_TRUE(Before(events, "TutorialEnd", "Gameplay")) << ::testing::PrintToString(events);
}

TEST(RunGame, ARobotBoughtWithSavedCoinsStaysBoughtAndIsChosen) {
    GameRun run;
    SeedStore(run, 700);
    run.Go({"--seconds", "12"}, kSkipIntro + MenuWalk({"PlayButton", "RobotNextItemButton", "RobotBuyButton",
                                                       "RobotNextButton", "CarNextButton", "AnimalNextButton",
                                                       "StoryModeButton"}));
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["scene"], "City");
    EXPECT_EQ(StoredInt(run.data(), "Coins"), 200) << "the second robot costs 500";
    EXPECT_EQ(StoredInt(run.data(), "Robot1"), 1);
    EXPECT_EQ(StoredInt(run.data(), "SelectedRobot"), 1);

    // After a restart the robot is still owned: its screen shows no lock.
    GameRun again;
    std::filesystem::copy(run.data(), again.data(), std::filesystem::copy_options::recursive);
    again.Go({"--seconds", "5"}, kSkipIntro + MenuWalk({"PlayButton", "RobotNextItemButton"}));
    ASSERT_EQ(again.result.exitCode, 0) << again.result.err;
    EXPECT_TRUE(again.Active("RobotNextButton"));
    EXPECT_FALSE(again.Active("RobotLocked"));
    EXPECT_EQ(StoredInt(again.data(), "Coins"), 200);
}

TEST(RunGame, TheCityStartsUpToTheMasterUserInterface) {
    // The first visit plays the fly-through; skipped, the start-up popup follows and then the master UI.
    GameRun run;
    run.Go({"--scene", "5", "--seconds", "12"}, R"({"at": 1, "click": "SkipButton"})");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["scene"], "City");
    EXPECT_TRUE(run.Active("MasterUserInterface"));
    EXPECT_FALSE(run.Active("GameStartPopup")) << "the popup closed again";
    EXPECT_EQ(run.Hub().value("InteractableTutorialPlaying", true), false);
    EXPECT_EQ(run.Hub().value("ActivePlayer", ""), "RobotPlayer");
    EXPECT_EQ(run.state["tags"].value("Player", 0) > 0, true);
    EXPECT_EQ(StoredInt(run.data(), "GamePlayFirstRun"), 1) << "the master UI marks the first run done";

    // The second visit skips the fly-through by itself.
    GameRun again;
    std::filesystem::copy(run.data(), again.data(), std::filesystem::copy_options::recursive);
    again.Go({"--scene", "City", "--seconds", "6"});
    ASSERT_EQ(again.result.exitCode, 0) << again.result.err;
    EXPECT_TRUE(again.Active("MasterUserInterface"));
}

TEST(RunGame, PauseAndResumeByClickingTheButtons) {
    struct Case {
        std::string script;
        double timeScale;
        bool pauseScreen;
    };
    std::string start = "{\"at\": 1, \"click\": \"SkipButton\"}\n{\"at\": 10, \"click\": \"PauseButton\"}\n";
    std::vector<Case> cases = {
        {start, 0, true},
        {start + "{\"at\": 11, \"click\": \"ResumeButton\"}\n", 1, false},
    };
    for (const auto& c : cases) {
        GameRun run;
        run.Go({"--scene", "5", "--seconds", "12"}, c.script);
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(run.state["timeScale"], c.timeScale) << c.script;
        EXPECT_EQ(run.Active("PauseScreen"), c.pauseScreen) << c.script;
        double game = run.state["time"].get<double>(), real = run.state["unscaledTime"].get<double>();
        EXPECT_NEAR(real - game, c.pauseScreen ? 2.0 : 1.0, 0.05) << "game time stood still while paused";
    }
}

TEST(RunGame, TheRemoteConfigurationServerOnTheCommandLineIsAsked) {
    const std::string data =
        R"({"PlayerHealth":250,"FirstCallTime":7,"SecondCallTime":9,"SecretModeTimer":60})";
    LoopbackServer server;
    int asked = 0;
    server.Routes().Get("/config", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content(nlohmann::json{{"RemoteConfigData", data}}.dump(), "application/json");
    });
    ASSERT_TRUE(server.Start());
    GameRun run;
    run.Go({"--scene", "5", "--seconds", "3", "--remote-config", server.Url("http", "/config")});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_GE(asked, 1);
    EXPECT_EQ(StoredString(run.data(), "RemoteConfigData"), data)
        << "the fetched text is cached in the store";
    EXPECT_EQ(run.Fields("QuorvaneDataManager", "QuorvaneDataManager").value("RemoteDataText", ""), data);
}

// With saved coins the bot buys the cheapest robot it can afford and plays
// with it; with too few it plays with the best it owns; and it goes on past
// the screens whose items it cannot afford.
TEST(RunGame, TheBotBuysWhatItCanAffordInTheMenuOrPlaysTheBestItOwns) {
    struct Case {
        int coins;
        bool voltOwned;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {600,
         false,
         {"Bot: the robot screen, 600 coins: buys Volt for 500", "Bot: pages to Volt", "Bot: buys Volt",
          "Bot: plays with the robot Volt",
          "Bot: the car screen, 100 coins: nothing it can afford (the cheapest costs 800)",
          "Bot: plays with the car City Cab", "Bot: clicks StoryModeButton"}},
        {0,
         true,
         {"Bot: the robot screen, 0 coins: nothing it can afford (the cheapest costs 1500)", "Bot: pages to Volt",
          "Bot: plays with the robot Volt", "Bot: clicks StoryModeButton"}},
    };
    for (const Case& c : cases) {
        GameRun run;
        SeedStore(run, c.coins);
        if (c.voltOwned) {
            auto store = PreferenceStore::Open(run.data() / "prefs.sqlite");
            store->SetInt("Robot1", 1);
            store->Save();
        }
        run.Go({"--scene", "3", "--seconds", "9", "--step", "0.05", "--bot", "--seed", "5"});
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(StoredInt(run.data(), "Robot1"), 1) << c.coins;
        EXPECT_EQ(StoredInt(run.data(), "SelectedRobot"), 1) << c.coins << ": Volt is the robot played";
        EXPECT_EQ(StoredInt(run.data(), "Robot2"), std::nullopt) << c.coins;
        std::string log = ReadText((run.data() / "log.txt").string());
        for (const std::string& line : c.lines) EXPECT_NE(log.find(line), std::string::npos) << c.coins << ": " << line;
        EXPECT_EQ(StoredInt(run.data(), "Coins"), c.coins == 600 ? 100 : 0) << "less the price";
    }
}

// In the city the bot takes the quest the way a player would: a ride from the
// bike stand by the start (past the ATM, which pays) while the first call is on
// its way, then along the path line to the quest giver,
// on to the fight, which it wins with its gun, and the quest is completed.
// The call comes early here (the remote data say so), so the run stays short.
TEST(RunGame, TheBotFollowsTheQuestPathToTheGiverWinsTheFightAndCompletesTheQuest) {
    GameRun run;
    BotInTheCity(run, R"({"PlayerHealth":100,"FirstCallTime":6,"SecondCallTime":60,"SecretModeTimer":600})", 90, 4);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    std::vector<std::string> events = AnalyticsNames(run.data());
    EXPECT_TRUE(Before(events, "ATMAccessed", "Quest1AcceptCall")) << ::testing::PrintToString(events);
    EXPECT_TRUE(Before(events, "Quest1GoToAgent", "Quest1AgentLocation")) << ::testing::PrintToString(events);
    EXPECT_TRUE(Before(events, "Quest1GoToGangster", "Quest1GangsterLocation")) << ::testing::PrintToString(events);
    EXPECT_TRUE(Before(events, "Quest1FightEnd", "Quest1Complete")) << ::testing::PrintToString(events);
    EXPECT_EQ(StoredInt(run.data(), "CurrentQuest"), 1) << "the next quest is saved";
    std::string log = ReadText((run.data() / "log.txt").string());
    for (const char* line : {"Bot: rides a bike from the stand", "Bot: follows the path line to QuestStarterObject",
                             "Bot: clicks QuestGiverDialogNext", "Bot: follows the path line to QuestObject",
                             "Bot: fights the quest's enemy", "Bot: quest 1 completed; quest 2 comes next"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_GE(StoredInt(run.data(), "Coins").value_or(0), 100) << "what the ATM paid is saved";
}

// With no call due, the bot's first visit rides a bike from the stand by the
// start (nearer than the next ATM), then flies to the far ATM and comes down
// in the street before it, is paid there, and wrecks traffic until the police
// come for it.
TEST(RunGame, TheBotRidesABikeFliesToAFarATMAndBringsThePolice) {
    GameRun run;
    BotInTheCity(run, R"({"PlayerHealth":100,"FirstCallTime":600,"SecondCallTime":600,"SecretModeTimer":600})", 90, 3);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    std::string log = ReadText((run.data() / "log.txt").string());
    size_t at = 0;
    for (const char* line : {"Bot: walks to the bike stand for a ride", "Bot: rides a bike from the stand (BikeRideIn)",
                             "Bot: gets off the bike (GetOffBike)", "m away; flies there",
                             "Bot: turns into the flying car (RobotToFlyingCar)",
                             "Bot: lands and turns back into the robot (FlyingCarToRobot)", "Bot: heads for the ATM ATM2",
                             "Bot: coins 100 -> 200", "; the police will come", "Bot: wanted ("}) {
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "in order: " << line;
        at = found;
    }
    EXPECT_EQ(log.find("FailedRestartButton"), std::string::npos) << "it came through the flight";
    EXPECT_GE(StoredInt(run.data(), "Coins").value_or(0), 200) << "both ATMs paid";
}

// The headless demo: from a fresh data directory the bot watches the intro,
// walks the menu and does each step of the guided tutorial into the city.
TEST(RunGame, TheBotPlaysAFirstLaunchThroughTheIntroAndTheTutorialIntoTheCity) {
    GameRun run;
    run.Go({"--seconds", "75", "--bot", "--seed", "2"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["scene"], "City");
    EXPECT_EQ(LoadedScenes(run.data()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    std::vector<std::string> events = AnalyticsNames(run.data());
    EXPECT_TRUE(Before(events, "CutSceneEnd", "MainMenu")) << ::testing::PrintToString(events);
    std::vector<std::string> steps;
    for (const std::string& e : events)
        if (e.rfind("TutorialStep", 0) == 0) steps.push_back(e);
    EXPECT_EQ(steps, (std::vector<std::string>{"TutorialStep2", "TutorialStep3", "TutorialStep4", "TutorialStep5",
                                               "TutorialStep6", "TutorialStep7"}))
        << "one step at a time, as a player reads them";
    EXPECT_TRUE(Before(events, "TutorialEnd", "Gameplay")) << ::testing::PrintToString(events);
}

TEST(RunGame, TheBotPlaysTheCityHeadlessWithAScreenshot) {
    GameRun run;
    std::string png = run.dir / "bot.png";
    run.Go({"--scene", "5", "--seconds", "30", "--bot", "--seed", "3", "--screenshot", png});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["scene"], "City");
    Picture p = ReadPng(png);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_GT(p.DistinctColours(), 10u) << "not one flat colour: the city and the HUD";
    std::string log = ReadText((run.data() / "log.txt").string());
    EXPECT_NE(log.find("Bot: clicks SkipButton"), std::string::npos) << "the bot skips the fly-through";
}
// The remote data arrive while the splash waits: a server slower than the whole
// start chain still sets the health of the first city session.
TEST(RunGame, ASlowRemoteConfigurationServerStillSetsTheFirstSession) {
    const std::string data = R"({"PlayerHealth":250,"FirstCallTime":7,"SecondCallTime":9,"SecretModeTimer":60})";
    LoopbackServer server;
    std::atomic<int> asked{0};
    server.Routes().Get("/config", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content(nlohmann::json{{"RemoteConfigData", data}}.dump(), "application/json");
    });
    ASSERT_TRUE(server.Start());
    GameRun run;
    SeedStore(run, 0);
    // The splash waits at least a millisecond a frame: 1.5 s of it is at most 25 game
    // seconds, and the intro that follows 17, so the menu shows well before the walk through it starts.
    run.Go({"--seconds", "65", "--remote-config", server.Url("http", "/config")},
           MenuWalk(kPlayThrough, 35 + kAfterIntro));
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(LoadedScenes(run.data()), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(run.Hub().value("Health", 0), 250) << "the served health reached the hub";
    EXPECT_EQ(StoredString(run.data(), "RemoteConfigData"), data) << "and the cache";
}


}  // namespace
#endif
