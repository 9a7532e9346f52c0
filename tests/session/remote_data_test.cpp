/*
 * Checks which of three sources fills the game data record: the text fetched from a server, the
 * text cached in PlayerPrefs, or the values set in the scene. A ConfigServer answers with a fixed
 * body, and StartApplication builds the manager and steps frames until the fetch has been applied
 * or, without network, the cache has been read. Tests that need a cache write it before that call,
 * since the manager reads it during the start. The last test covers the older DataManager, which
 * is handed its text directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "scenes/SceneParts.h"
#include "session/DataManager.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "tests/session/ConfigServer.h"
#include "tests/session/SessionWorld.h"

namespace {
// The value of RemoteConfigData is itself JSON packed into a string, hence the escaped quotes. The
// manager has to parse twice: the outer object for the text, then the text for the record.
const char* ServerWithHealthAndFirstCall =
    R"({"RemoteConfigData": "{\"PlayerHealth\":500,\"FirstCallTime\":20}"})";

// One application start: the first scene's manager, run until its fetch has
// been applied (bounded, so a broken fetch still ends the test); without
// network it applies the cache in its first frame.
QuorvaneDataManager& StartApplication(SessionWorld& w) {
    bool network = Application::internetReachability() != NetworkReachability::NotReachable;
    QuorvaneDataManager* manager = nullptr;
    w.test.Build([&] { manager = &MakeRemoteDataManager(); });
    int fetched = 0;
    // Subscribed before the first step, so a fetch that finishes within that step is counted too.
    int subscription = QuorvaneDataManager::RemoteConfigDataFetchedEvent.Subscribe([&] { ++fetched; });
    w.Step();
    // The fetch needs real time while the frames are simulated, so each round sleeps for a
    // millisecond. The limit of 5000 rounds gives a slow answer at least five seconds.
    for (int frame = 0; network && fetched == 0 && frame < 5000; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w.Step();
    }
    // The event is static and outlives this call, while the handler refers to the local counter;
    // left subscribed, a later fetch would write to a dead variable.
    QuorvaneDataManager::RemoteConfigDataFetchedEvent.Unsubscribe(subscription);
    EXPECT_EQ(fetched, network ? 1 : 0);
    return *manager;
}

// Reads the record straight after the build, before a frame could apply a cache or a fetch. The
// record is copied out because the manager goes away with this world.
ServerGameData SceneValues() {
    SessionWorld w;
    ServerGameData values;
    w.test.Build([&] { values = MakeRemoteDataManager()._ServerGameData; });
    return values;
}

TEST(RemoteData, ThreeStartsFetchThenCacheThenSceneValues) {
    // Shared by the three worlds below, so what one start saves is what the next one finds.
    // Leaving a block destroys its world and so plays the end of an application run.
    ScratchDirectory data;
    {
        SCOPED_TRACE("a start with network and a text of two members");
        // Declared before the world so that it is destroyed after it and can answer for as long as
        // the manager lives.
        ConfigServer server(ServerWithHealthAndFirstCall);
        ASSERT_TRUE(server.Running());
        SessionWorld w(data.path, server.Url());
        QuorvaneDataManager& manager = StartApplication(w);
        const ServerGameData& d = manager._ServerGameData;
        EXPECT_EQ(d.PlayerHealth, 500);
        EXPECT_EQ(d.FirstCallTime, 20);
        EXPECT_EQ(d.SecondCallTime, 0) << "members missing from the text read as zero";
        EXPECT_EQ(d.SecretModeTimer, 0);
        EXPECT_EQ(d.EnemyDifficulty, 0);
        EXPECT_TRUE(d.QuestOrder.empty());
        // The cached text is the inner JSON with its escapes removed, not the body of the answer,
        // so the next start can parse it as a record directly.
        EXPECT_EQ(manager.RemoteDataText, R"({"PlayerHealth":500,"FirstCallTime":20})");
        EXPECT_EQ(w.SavedString(PrefKeys::RemoteConfigData), manager.RemoteDataText) << "cached and saved at once";
        EXPECT_TRUE(w.analytics.Contains("SplashScreen"));
    }
    {
        SCOPED_TRACE("the next start, without network");
        SessionWorld w(data.path, "");
        QuorvaneDataManager& manager = StartApplication(w);
        EXPECT_EQ(manager._ServerGameData.PlayerHealth, 500) << "rebuilt from the cached text";
        EXPECT_EQ(manager._ServerGameData.FirstCallTime, 20);
        EXPECT_EQ(manager._ServerGameData.SecondCallTime, 0);
    }
    {
        SCOPED_TRACE("a start with network and no server value");
        // A valid answer without RemoteConfigData counts as an empty text, not as a failure. That
        // is why the 500 from the earlier starts must vanish, whereas a broken answer leaves the
        // cache alone.
        ConfigServer server(R"({"Motd": "hello"})");
        SessionWorld w(data.path, server.Url());
        QuorvaneDataManager& manager = StartApplication(w);
        ServerGameData scene = SceneValues();
        EXPECT_EQ(manager._ServerGameData.PlayerHealth, scene.PlayerHealth) << "the scene values apply";
        EXPECT_EQ(manager._ServerGameData.SecondCallTime, scene.SecondCallTime);
        EXPECT_EQ(manager.RemoteDataText, "");
        EXPECT_EQ(w.SavedString(PrefKeys::RemoteConfigData), "") << "the empty text replaces the cache";
    }
}

// A host that does not answer, or answers with an error or with a body that is
// not a record, is a start without network: the cached text is used and stays.
TEST(RemoteData, AFailedFetchOrABadAnswerKeepsAndUsesTheCache) {
    std::string gone;
    {
        ConfigServer server("{}");
        gone = server.Url();  // nobody answers there once it has stopped
    }
    struct Case {
        const char* what;
        std::optional<std::string> body;  // none: nobody answers
    };
    // The cases fail at different stages: no connection, a body that does not parse, and a sound
    // outer object whose inner text has a string where a number belongs.
    for (const auto& c : {Case{"no answer", std::nullopt}, Case{"not JSON", std::string("<html>oops</html>")},
                          Case{"a value that is not a record",
                               std::string(R"({"RemoteConfigData": "{\"PlayerHealth\": \"lots\"}"})")}}) {
        SCOPED_TRACE(c.what);
        std::optional<ConfigServer> server;
        if (c.body) server.emplace(*c.body);
        SessionWorld w({}, server ? server->Url() : gone);
        // Neither 300 nor 90 is a scene value (those are 100 and 600), so finding them in the
        // record proves that the cache was read.
        PlayerPrefs::SetString(PrefKeys::RemoteConfigData, R"({"PlayerHealth":300,"SecretModeTimer":90})");
        QuorvaneDataManager& manager = StartApplication(w);
        EXPECT_EQ(manager._ServerGameData.PlayerHealth, 300) << "the cached text applies";
        EXPECT_EQ(manager._ServerGameData.SecretModeTimer, 90);
        EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::RemoteConfigData), R"({"PlayerHealth":300,"SecretModeTimer":90})")
            << "the cache stays";
    }
}

// A text without a usable health, or with timers no game would set, keeps the
// scene's value of that member and logs the fault; the others read as they stand.
TEST(RemoteData, HealthAndTimersOutsideSaneRangesKeepTheScenesValues) {
    struct Case {
        const char* text;
        int health, firstCall, secretTimer;
        const char* logged;
    };
    // Scene values are 100 health, 30 s to the first call and 600 s for the secret timer. A
    // missing member reads as 0, which is out of range for health but allowed for a timer. So the
    // first text keeps health at 100, takes 20 and sets the secret timer to 0, while a timer of -1
    // falls back to 30.
    for (const auto& c : {
             Case{R"({"FirstCallTime":20})", 100, 20, 0, "PlayerHealth 0, outside 1..1000000; keeping 100"},
             Case{R"({"PlayerHealth":0})", 100, 0, 0, "PlayerHealth 0, outside"},
             Case{R"({"PlayerHealth":-5,"FirstCallTime":7})", 100, 7, 0, "PlayerHealth -5, outside"},
             Case{R"({"PlayerHealth":2147483647})", 100, 0, 0, "PlayerHealth 2147483647, outside"},
             Case{R"({"PlayerHealth":250,"FirstCallTime":-1})", 250, 30, 0, "FirstCallTime -1, outside"},
             Case{R"({"PlayerHealth":250,"SecretModeTimer":999999999})", 250, 0, 600, "SecretModeTimer 999999999"},
         }) {
        SCOPED_TRACE(c.text);
        SessionWorld w;
        PlayerPrefs::SetString(PrefKeys::RemoteConfigData, c.text);
        QuorvaneDataManager& manager = StartApplication(w);  // no network: the cache is read
        EXPECT_EQ(manager._ServerGameData.PlayerHealth, c.health);
        EXPECT_EQ(manager._ServerGameData.FirstCallTime, c.firstCall);
        EXPECT_EQ(manager._ServerGameData.SecretModeTimer, c.secretTimer);
        EXPECT_TRUE(w.log().ContainsFragment(c.logged)) << c.logged;
    }
}

// A remote or cached text that is not a valid record keeps the record the game
// has, and says so.
TEST(RemoteData, ABrokenTextKeepsTheCurrentRecord) {
    // In order: no JSON, JSON that is not an object, a member of the wrong type, and an object cut
    // off before its brace. Here the whole record stays, so FirstCallTime is 30 and not the 0 of a
    // missing member.
    for (const char* text : {"not json at all", "[1, 2]", R"({"PlayerHealth": "lots"})", R"({"PlayerHealth": 5)"}) {
        SCOPED_TRACE(text);
        SessionWorld w;
        PlayerPrefs::SetString(PrefKeys::RemoteConfigData, text);
        QuorvaneDataManager& manager = StartApplication(w);  // no network: the cache is read
        EXPECT_EQ(manager._ServerGameData.PlayerHealth, 100);
        EXPECT_EQ(manager._ServerGameData.FirstCallTime, 30);
        EXPECT_TRUE(w.log().ContainsFragment("Remote game data is not a valid record"));
    }
}

TEST(RemoteData, TheManagerSurvivesSceneLoads) {
    SessionWorld w;
    // The next scene builds nothing, so the instance found after the load can only be the one made
    // before it.
    SceneManager::Register(1, "Next", [] {});
    QuorvaneDataManager& manager = StartApplication(w);
    SceneManager::LoadScene(1);
    w.Step(2);
    EXPECT_EQ(QuorvaneDataManager::Instance.get(), &manager);
}

TEST(RemoteData, TheOlderDataManagerReplacesAnEarlierOneAndLogsItsRecord) {
    SessionWorld w;
    DataManager* first = nullptr;
    DataManager* second = nullptr;
    w.test.Build([&] { first = &GameObject::Create("DataManager").AddComponent<DataManager>(); });
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
    Ref<DataManager> firstRef = first;
    w.test.Build([&] {
        second = &GameObject::Create("DataManager").AddComponent<DataManager>();
        // Set before the first step, because the record is logged as it stands when the manager
        // starts.
        second->_ServerGameData.PlayerHealth = 7;
    });
    w.Step();
    EXPECT_FALSE(firstRef) << "the earlier instance is destroyed";
    EXPECT_EQ(DataManager::Instance.get(), second);
    EXPECT_TRUE(w.log().ContainsFragment("\"PlayerHealth\":7"));
    // This method takes the bare record, without the RemoteConfigData wrapper a server answer has.
    second->SetDataFromServer(R"({"PlayerHealth": 9})");
    EXPECT_EQ(second->_ServerGameData.PlayerHealth, 9);
    second->SetDataFromServer("{broken");
    EXPECT_EQ(second->_ServerGameData.PlayerHealth, 9);
}
}  // namespace
