// The headless program end to end: a short timer length served by a loopback
// remote-configuration server opens the secret mode over the city, and a
// script that keeps the robot punching plays the secret mode's waves through
// to the boss, past the intro and the boss's arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/cases/ChildProcess.h"
#include "tests/services/LoopbackServer.h"

namespace {
// One run of the whole program: the constructor blocks until the child has ended, and the methods
// read what it left behind. The directory lives as long as this object, which matters because
// Events() opens its log there only when asked.
struct HeadlessRun {
    TempDir dir;
    ChildResult result;
    nlohmann::json state;

    explicit HeadlessRun(std::vector<std::string> args) {
        const std::string state_file = dir / "state.json";
        std::vector<std::string> all = {"--headless", "--data-dir", dir / "data", "--state", state_file};
        all.insert(all.end(), args.begin(), args.end());
        result = RunChild(ROBOCITY_EXE, all);
        // With exceptions off, a missing or broken state file gives a discarded value instead of a
        // throw, so the test still reaches its exit code check and prints the child's errors.
        state = nlohmann::json::parse(ReadText(state_file), nullptr, false);
    }
    // The pointer leads into state and is good only while the run lives. The first object of that
    // name wins, and null means no such object or no readable state.
    const nlohmann::json* Object(const std::string& name) const {
        if (!state.is_object()) return nullptr;
        for (const auto& o : state["objects"])
            if (o.value("name", "") == name) return &o;
        return nullptr;
    }
    // An object that is absent counts as inactive too, so a test that means "there but hidden" has
    // to ask Object() as well.
    bool Active(const std::string& name) const {
        const nlohmann::json* o = Object(name);
        return o && o->value("active", false);
    }
    // One JSON object a line, in file order. Lines that do not parse are skipped, and a file that
    // is not there gives an empty list.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(dir / "data/analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object()) names.push_back(event.value("name", ""));
        }
        return names;
    }
};

TEST(SecretModeEndToEnd, AShortServedTimerOpensTheUnlockScreenOverTheCity) {
    LoopbackServer server;
    server.Routes().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        // The settings travel as a string inside the outer JSON, so dump() escapes the quotes and
        // the reader has to parse twice.
        const std::string data = R"({"PlayerHealth":250,"FirstCallTime":30,"SecondCallTime":60,"SecretModeTimer":4})";
        res.set_content(nlohmann::json{{"RemoteConfigData", data}}.dump(), "application/json");
    });
    ASSERT_TRUE(server.Start());
    // The server must be up before this line, since the run is over when the constructor returns.
    // Six seconds outlast the served timer of 4, so the unlock falls within the run.
    HeadlessRun run({"--scene", "5", "--seconds", "6", "--remote-config", server.Url("http", "/config")});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const nlohmann::json* timer = run.Object("GlobalTimer");
    ASSERT_TRUE(timer);
    const auto& fields = (*timer)["components"]["GlobalTimer"];
    EXPECT_EQ(fields["maxGlobalTimer"], 4) << "the served length";
    EXPECT_EQ(fields["isSecretModeUnlocked"], true);
    EXPECT_TRUE(run.Active("ModeUnlockedScreen"));
    EXPECT_TRUE(run.Active("PlaySecretModeButton"));
    EXPECT_FALSE(run.Active("TimerImage")) << "the badge goes with the unlock";
}

TEST(SecretModeEndToEnd, PunchingThroughTheWavesBringsTheBoss) {
    HeadlessRun run({"--scene", "SecretMode", "--seconds", "45", "--input", std::string(TIMERS_SCRIPTS) + "/brawl.jsonl"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    // Only the presence of these events is checked, not their order. SM_3Wave_End is not asked
    // for: the run is expected to stop with the boss still on the scene.
    std::vector<std::string> events = run.Events();
    for (const char* expected : {"SM_Start", "SM_1Wave_End", "SM_2Wave_End", "SM_3Wave_Start", "SM_Boss_Arrive"})
        EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
    EXPECT_TRUE(run.Active("DroidBoss"));
    // Both cutscenes played and went: the intro before the waves, the boss's arrival after them.
    EXPECT_TRUE(run.Object("SecretModeIntro") && !run.Active("SecretModeIntro"));
    EXPECT_TRUE(run.Object("BossCutscene") && !run.Active("BossCutscene"));
    EXPECT_TRUE(run.Active("SecretModeHUD")) << "the interface is back after the boss's arrival";
}

// Won, and on to the city: the countdown starts again from the top.
TEST(SecretModeEndToEnd, AWinThenTheCityRestartsTheCountdown) {
    HeadlessRun run({"--scene", "SecretMode", "--seconds", "55", "--input", std::string(TIMERS_SCRIPTS) + "/win.jsonl"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    std::vector<std::string> events = run.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "SM_Complete_Popup"), events.end());
    // state is not const here, so a missing key would be added as null and fail the comparison
    // instead of throwing.
    EXPECT_EQ(run.state["scene"], "City");
    const nlohmann::json* timer = run.Object("GlobalTimer");
    ASSERT_TRUE(timer);
    const auto& fields = (*timer)["components"]["GlobalTimer"];
    EXPECT_EQ(fields["isSecretModeCompleted"], false);
    EXPECT_EQ(fields["IsTimerStop"], false);
    // The countdown has already run a little by the end, so it may be up to 5 s below the top:
    // with a length of 300, anything above 295 passes.
    EXPECT_GT(fields["currentGlobalTimer"].get<float>(), fields["maxGlobalTimer"].get<float>() - 5) << "from the top";
    EXPECT_TRUE(run.Active("TimerImage"));
}
}  // namespace
