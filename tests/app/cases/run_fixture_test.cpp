// The program end to end on the fixture scenes: the start chain, --scene,
// scripts, the snapshot, the data directory's files, the screenshot, the bot
// and the faults of command lines and scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "tests/app/cases/E2eSupport.h"

namespace {
// Starts the fixture program as a child process and judges it by what it leaves behind: exit code,
// console output, state snapshot, log, analytics, stored values and screenshot. Most tests go
// through FixtureRun, whose Go must come before its state or data directory is read. The tests
// that need their own environment, or that check which files exist, call RunChild with a TempDir
// instead. The exit code is usually asserted first, because the later reads depend on a run that
// finished.
const std::string kExe = ROBOCITY_FIXTURE_EXE;

// A run of the fixture's program.
struct FixtureRun : E2eRun {
    // Fixes the executable, so a test passes just the options and the script. The base name has to
    // be spelled out: this Go hides the three-argument one, and an unqualified call would not
    // compile.
    void Go(std::vector<std::string> args, const std::string& script = "") { E2eRun::Go(kExe, args, script); }
    int Hub(const std::string& field) const {
        // A field absent from the snapshot reads as -1000, a value no test expects, so a renamed
        // or unexported field fails its check instead of passing as zero.
        return Fields("GameManager", "FixtureHub").value(field, -1000);
    }
};

TEST(RunFixture, StartChainRunsZeroToThreeAndKeepsItsFiles) {
    FixtureRun run;
    run.Go({"--seconds", "2"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.state["scene"], "Menu");
    EXPECT_EQ(run.state["sceneIndex"], 3);
    // Two seconds at the default step of 1/60 s are 2 * 60 = 120 frames.
    EXPECT_EQ(run.state["frames"], 120);
    EXPECT_EQ(LoadedScenes(run.data()), (std::vector<int>{0, 1, 2, 3}));
    std::string log = ReadText((run.data() / "log.txt").string());
    EXPECT_NE(log.find("Fixture start-up\n"), std::string::npos);
    EXPECT_NE(log.find("Splash started\n"), std::string::npos) << "the splash ran in the chain";
    EXPECT_EQ(AnalyticsNames(run.data()), std::vector<std::string>{"FixtureStart"});
    EXPECT_EQ(StoredInt(run.data(), "FixtureStarts"), 1) << "the store is saved at quit";
    // Wall time differs from run to run, so the pattern accepts any digits and dots there, while
    // scene, index, frame count and game seconds must match exactly.
    EXPECT_TRUE(std::regex_search(
        run.result.out,
        std::regex(R"(^robocity: scene Menu \(3\), 120 frames, 2\.00 game s, [0-9.]+ wall s\n$)")))
        << run.result.out;
}

TEST(RunFixture, SceneByIndexOrNameStartsUpFirstAndSkipsTheSplash) {
    // Both spellings select the same scene: build index 5 is the one named City, so the checks
    // below hold for either.
    for (std::string scene : {"5", "City"}) {
        FixtureRun run;
        run.Go({"--scene", scene, "--frames", "30"});
        ASSERT_EQ(run.result.exitCode, 0) << scene << ": " << run.result.err;
        EXPECT_EQ(run.state["scene"], "City") << scene;
        EXPECT_EQ(LoadedScenes(run.data()), (std::vector<int>{0, 1, 5}))
            << scene << ": the splash is built, then replaced";
        std::string log = ReadText((run.data() / "log.txt").string());
        EXPECT_NE(log.find("Fixture start-up"), std::string::npos)
            << scene << ": the start scene did its start-up";
        EXPECT_EQ(log.find("Splash started"), std::string::npos) << scene << ": the splash never got a frame";
        EXPECT_EQ(run.state["tags"]["Building"], 6);
        EXPECT_EQ(run.state["tags"]["Player"], 1);
    }
}

TEST(RunFixture, PauseAndResumeByClickingTheButtons) {
    struct Case {
        std::string script;
        bool paused;
        std::vector<std::string> events;
    };
    // The first case stays paused to the end; the second resumes after half a second. The resume
    // at 1.0 can fire only because script times keep running while game time is stopped.
    std::vector<Case> cases = {
        {R"({"at": 0.5, "click": "PauseButton"})", true, {"FixtureStart", "Paused"}},
        {"{\"at\": 0.5, \"click\": \"PauseButton\"}\n{\"at\": 1.0, \"click\": \"ResumeButton\"}\n",
         false,
         {"FixtureStart", "Paused", "Resumed"}},
    };
    for (const auto& c : cases) {
        FixtureRun run;
        run.Go({"--scene", "5", "--seconds", "2"}, c.script);
        ASSERT_EQ(run.result.exitCode, 0) << c.script << run.result.err;
        EXPECT_EQ(run.state["timeScale"], c.paused ? 0.0 : 1.0) << c.script;
        // The fallback is the opposite of the expected value, so a snapshot without a Paused field
        // fails in both cases.
        EXPECT_EQ(run.Fields("GameManager", "FixtureHub").value("Paused", !c.paused), c.paused);
        EXPECT_EQ(AnalyticsNames(run.data()), c.events) << c.script;
        // Game time loses what the pause took. Paused from 0.5 to 1.0 in a 2 s run leaves about
        // 1.5 s; without the resume it stops near 0.5, well below the bound of 1.0.
        double game = run.state["time"].get<double>();
        if (c.paused)
            EXPECT_LT(game, 1.0) << "game time stands still in the pause";
        else
            EXPECT_NEAR(game, 1.5, 0.05) << "half a second of pause";
        EXPECT_EQ(run.state["frames"], 120) << "--seconds counts frames whatever the time scale";
    }
}

TEST(RunFixture, CallsWithAnArgumentReachTheStore) {
    FixtureRun run;
    // A call's target may be an object name (GameManager) or a component class name (FixtureHub).
    // Both forms reach the same component, so the coins add up to 5 + 2 = 7.
    std::string script = R"({"at": 0.2, "call": "GameManager.AddCoins", "arg": 5}
{"at": 0.3, "call": "FixtureHub.AddCoins", "arg": 2}
{"at": 0.4, "call": "GameManager.Transform", "arg": "Car"})";
    run.Go({"--scene", "City", "--seconds", "1"}, script);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.Hub("Coins"), 7);
    EXPECT_EQ(run.Fields("GameManager", "FixtureHub").value("LastForm", ""), "Car");
    EXPECT_EQ(StoredInt(run.data(), "Coins"), 7);
}

TEST(RunFixture, ScreenshotHasTheScreenSizeAndShowsTheScene) {
    FixtureRun run;
    std::string png = run.dir / "shot.png";
    // The shot is taken halfway through the run; a time past the end of the run is refused as a
    // bad command line.
    run.Go({"--scene", "5", "--seconds", "1", "--screenshot", png, "--screenshot-at", "0.5"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    Picture p = ReadPng(png);
    // Asserted rather than expected, because the pixel checks below index into the decoded buffer
    // and need it to be filled.
    ASSERT_TRUE(p.Loaded());
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_GT(p.DistinctColours(), 20u) << "sky, ground, buildings, the HUD";
    // The top row is sky, the bottom centre the ground; the HUD's green bar sits at the top left.
    auto at = [&](int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; };
    // Each pixel is four bytes, with red at 0, green at 1 and blue at 2, and rows count from the
    // top. Pixel (640, 5) starts at byte (5 * 1280 + 640) * 4 = 28160.
    EXPECT_GT(at(640, 5)[2], at(640, 5)[0]) << "blue sky at the top";
    EXPECT_GT(at(640, 700)[1], at(640, 700)[2]) << "green ground at the bottom";
    EXPECT_EQ(at(100, 30)[1], 255) << "the health bar";
}

TEST(RunFixture, SameSeedSameBotRun) {
    FixtureRun a, b;
    a.Go({"--scene", "5", "--seconds", "20", "--bot", "--seed", "7"});
    b.Go({"--scene", "5", "--seconds", "20", "--bot", "--seed", "7"});
    ASSERT_EQ(a.result.exitCode, 0) << a.result.err;
    ASSERT_EQ(b.result.exitCode, 0) << b.result.err;
    int transformations = a.Hub("Transformations");
    // Without this, two runs in which the bot did nothing would also compare equal below.
    EXPECT_GT(transformations, 0) << "the bot presses the transformation buttons";
    // Compares the whole snapshot, so a value in it that depends on wall time or on an unseeded
    // random source would break this test.
    EXPECT_EQ(a.state, b.state);
    std::string log = ReadText((a.data() / "log.txt").string());
    for (const char* activity : {"Bot: walk", "Bot: fight", "Bot: shoot"})
        EXPECT_NE(log.find(activity), std::string::npos) << activity;
}

TEST(RunFixture, AnUnboundedHeadlessRunEndsWhenTheGameQuits) {
    // Neither --seconds nor --frames is given, so it is the scripted Quit that has to end the run.
    FixtureRun run;
    run.Go({"--scene", "5"}, R"({"at": 0.2, "call": "FixtureHub.AddCoins", "arg": 3}
{"at": 1, "call": "GameManager.Quit"})");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_FALSE(run.result.timedOut);
    // Sixty frames cover the first second; the quit at 1 s falls in the next frame, which is still
    // counted, giving 61.
    EXPECT_EQ(run.state["frames"], 61) << "the frame of the quit is the last";
    EXPECT_EQ(StoredInt(run.data(), "Coins"), 3);
}

TEST(RunFixture, TheWindowRunDrawsTheSceneOnADisplay) {
    // Must stay in scope until the child has exited, since the program draws on this display.
    VirtualDisplay display(1280, 720);
    ASSERT_FALSE(display.Display().empty()) << "Xvfb (scripts/packages.txt) did not start";
    TempDir dir;
    std::string png = dir / "window.png";
    // The desktop's own libraries (D-Bus, the GLX driver) keep allocations to the end of
    // the process too.
    auto env = DrawingChildEnvironment();
    env["DISPLAY"] = display.Display();
    // SDL's dummy driver lets the program open audio on a machine without a sound device.
    env["SDL_AUDIODRIVER"] = "dummy";
    ChildResult r = RunChild(kExe,
                             {"--scene", "5", "--frames", "30", "--step", "0.02", "--data-dir", dir / "data",
                              "--screenshot", png, "--state", dir / "state.json"},
                             env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("headless"), std::string::npos) << "it opened its window: " << r.err;
    // 30 frames of 0.02 s make 0.60 game seconds, however fast the window really draws.
    EXPECT_NE(r.out.find("30 frames, 0.60 game s"), std::string::npos)
        << "a given step makes the window's frames fixed";
    Picture p = ReadPng(png);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_GT(p.DistinctColours(), 20u);
}

TEST(RunFixture, HelpAndVersion) {
    ChildResult help = RunChild(kExe, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: robocity"), std::string::npos);
    ChildResult version = RunChild(kExe, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // regex_match must cover the whole output, so an extra line before or after the version fails.
    EXPECT_TRUE(std::regex_match(version.out, std::regex(R"(robocity \d+\.\d+\.\d+\n)"))) << version.out;
}

TEST(RunFixture, WithoutADisplayItSaysSoAndRunsHeadless) {
    TempDir dir;
    // --headless is left out on purpose: the program has to find out for itself that it has no
    // display, and falling back still counts as success.
    ChildResult r = RunChild(kExe, {"--frames", "5", "--data-dir", dir / "data"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("5 frames"), std::string::npos) << r.out;
}

// Every fault: exit code 2, a message naming the argument or the script line,
// and nothing in the data directory touched.
TEST(RunFixture, BadCommandLinesAndScriptsStopBeforeAnythingIsSaved) {
    struct Case {
        std::vector<std::string> args;
        std::string script;  // written to script.jsonl and passed with --input when not empty
        std::string message;
    };
    // The script faults must be found before the first frame. Ten frames last about 0.17 s, so a
    // bad line with "at" 1 would never come due, and only checking the whole script up front can
    // report it.
    std::vector<Case> cases = {
        {{"--frames", "ten"}, "", "--frames: expected a whole number"},
        {{"--seconds", "1", "--frames", "2"}, "", "--seconds and --frames"},
        {{"--speed", "2"}, "", "unknown option '--speed'"},
        {{"--screenshot-at", "1"}, "", "--screenshot-at: needs --screenshot"},
        {{"--seconds", "1", "--screenshot", "x.png", "--screenshot-at", "3"}, "", "after the end of the run"},
        {{"--scene", "Nowhere", "--frames", "10"},
         "",
         "--scene: no scene with build index or name 'Nowhere'"},
        {{"--frames", "10", "--input", "/no/such/script.jsonl"},
         "",
         "--input: cannot read /no/such/script.jsonl"},
        {{"--frames", "10"},
         "{\"at\": 0, \"press\": \"Jump\"}\n{\"at\": 1, \"press\" \"Jump\"}",
         "script.jsonl line 2: not valid JSON"},
        {{"--frames", "10"}, R"({"at": 1, "jump": true})", "script.jsonl line 1: no action"},
        {{"--frames", "10"},
         R"({"at": 1, "key": "Q2", "down": true})",
         "script.jsonl line 1: unknown key 'Q2'"},
        {{"--frames", "10"}, R"({"at": 1, "load": "Moon"})", "script.jsonl line 1: unknown scene 'Moon'"},
        {{"--frames", "10"},
         R"({"at": -1, "press": "Jump"})",
         "script.jsonl line 1: \"at\" must be a number of seconds"},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so files left by one cannot upset the existence checks of
        // the next.
        TempDir dir;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", dir / "data", "--state", dir / "state.json", "--headless"});
        // The script is written beside the data directory, not inside it; otherwise the test
        // itself would create the directory it expects to be missing.
        if (!c.script.empty()) args.insert(args.end(), {"--input", dir.Write("script.jsonl", c.script)});
        ChildResult r = RunChild(kExe, args);
        EXPECT_EQ(r.exitCode, 2) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"))
            << c.message << ": the data directory was touched";
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "state.json")) << c.message;
    }
}

// A fault found while the script runs stops the run there; the store keeps what it held.
TEST(RunFixture, ScriptFaultsDuringTheRunLeaveTheStoreAsItWas) {
    struct Case {
        std::string line;
        std::string message;
    };
    // These lines are well-formed, but their controls, objects and operations are looked up only
    // when the line comes due. At 0.5 s that is inside the 60-frame run, which lasts one second.
    std::vector<Case> cases = {
        {R"({"at": 0.5, "press": "Jumpp"})", "line 2: unknown control 'Jumpp'"},
        {R"({"at": 0.5, "axis": "Sideways", "value": 1})", "line 2: unknown control 'Sideways'"},
        {R"({"at": 0.5, "click": "NoSuchButton"})", "line 2: no active object named 'NoSuchButton' to click"},
        {R"({"at": 0.5, "click": "Ground"})", "line 2: object 'Ground' has no button to click"},
        {R"({"at": 0.5, "call": "Nobody.Pause"})",
         "line 2: no active object or component class named 'Nobody'"},
        {R"({"at": 0.5, "call": "GameManager.Fly"})",
         "line 2: object 'GameManager' has no component with an operation named 'Fly'"},
        {R"({"at": 0.5, "call": "FixtureHub.AddCoins", "arg": "many"})",
         "line 2: FixtureHub.AddCoins takes an int \"arg\""},
        {R"({"at": 0.5, "call": "FixtureHub.Pause", "arg": 3})",
         "line 2: FixtureHub.Pause takes no argument"},
    };
    // One directory serves all the cases on purpose: each must find the 4 coins of the first run
    // and leave them there.
    TempDir dir;
    std::string data = dir / "data";
    // A first run leaves 4 coins in the store.
    std::string first = dir.Write("first.jsonl", R"({"at": 0.1, "call": "FixtureHub.AddCoins", "arg": 4})");
    // 20 frames are about 0.33 s, enough for the call at 0.1 s to run and for a normal quit to
    // save it.
    ChildResult setup = RunChild(
        kExe, {"--headless", "--scene", "5", "--frames", "20", "--data-dir", data, "--input", first});
    ASSERT_EQ(setup.exitCode, 0) << setup.err;
    ASSERT_EQ(StoredInt(dir.path() / "data", "Coins"), 4);
    for (const auto& c : cases) {
        // The valid first line adds 10 coins at 0.2 s, before the fault at 0.5 s. Had the stopped
        // run saved its store, it would hold 14 instead of 4. It also makes the faulty line number
        // 2, as the messages expect.
        std::string script = dir.Write(
            "script.jsonl", "{\"at\": 0.2, \"call\": \"FixtureHub.AddCoins\", \"arg\": 10}\n" + c.line);
        ChildResult r = RunChild(kExe, {"--headless", "--scene", "5", "--frames", "60", "--data-dir", data,
                                        "--input", script, "--state", dir / "state.json"});
        EXPECT_EQ(r.exitCode, 2) << c.line << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << r.err;
        EXPECT_EQ(StoredInt(dir.path() / "data", "Coins"), 4) << c.line << ": the store changed";
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "state.json")) << c.line;
    }
}
}  // namespace
