/*
 * Feeds argument lists to ParseCommandLine and checks the outcome, which tests as true with the
 * options filled in or as false with an error text. The cases cover a full set of options, the
 * defaults, the frame limit worked out from seconds and step, and the faults. Most are table rows
 * that print their arguments on failure, so a new rule usually needs just a new row. Error texts
 * are compared whole, so rewording a message means changing its row too.
 */
#include <gtest/gtest.h>

#include "app/run/CommandLine.h"

namespace {
// Gives together the options that may be combined. --frames, --record and --pilot are left out
// because they clash with --seconds, --headless and --bot, as the fault table below shows.
TEST(CommandLine, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless",
                               "--scene",
                               "City",
                               "--seconds",
                               "2.5",
                               "--step",
                               "0.05",
                               "--seed",
                               "42",
                               "--data-dir",
                               "/tmp/d",
                               "--remote-config",
                               "http://127.0.0.1:9/c",
                               "--input",
                               "s.jsonl",
                               "--bot",
                               "--screenshot",
                               "a.png",
                               "--screenshot-at",
                               "1",
                               "--state",
                               "s.json"});
    // Stops the test here on a failed parse, since the option checks below would only add noise to
    // the parser's own message.
    ASSERT_TRUE(r) << r.error;
    const RunOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "City");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_FLOAT_EQ(o.step, 0.05f);
    // Tells a step typed by the user from the default, which the value alone could not do if
    // someone typed the default.
    EXPECT_TRUE(o.stepGiven);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.remoteConfig, "http://127.0.0.1:9/c");
    EXPECT_EQ(o.inputFile, "s.jsonl");
    EXPECT_TRUE(o.bot);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.screenshotAt, 1.0);
    EXPECT_EQ(o.state, "s.json");
    // As a float, 0.05 is a shade too large, so 2.5 divided by it falls just under 50. Cutting off
    // the fraction would give 49, so the limit has to be rounded.
    EXPECT_EQ(o.FrameLimit(), 50) << "2.5 s at 0.05 s a frame";
}

TEST(CommandLine, DefaultsAndFrameLimits) {
    struct Case {
        std::vector<std::string> args;
        // Empty means that the run has no frame limit, which is the case when neither --frames nor
        // --seconds is given.
        std::optional<long long> frames;
    };
    // Without --step a frame is 1/60 s, so one second makes 60 frames. 0.001 s would be 0.06 of a
    // frame and is raised to 1. The row with equals signs shows that a value may also be joined to
    // its option.
    std::vector<Case> cases = {
        {{}, std::nullopt},          {{"--frames", "7"}, 7},
        {{"--seconds", "1"}, 60},    {{"--seconds=1", "--step=0.1"}, 10},
        {{"--seconds", "0.001"}, 1},  // at least one frame
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.options.FrameLimit(), c.frames) << ::testing::PrintToString(c.args);
    }
    // An empty list is valid input and leaves each option at its default.
    auto r = ParseCommandLine(std::vector<std::string>{});
    EXPECT_FALSE(r.options.headless);
    EXPECT_FLOAT_EQ(r.options.step, 1.0f / 60.0f);
    EXPECT_FALSE(r.options.stepGiven);
    EXPECT_EQ(r.options.seed, 1u);
}

// Each row holds one rejected command line and the exact message for it. Where a list has two
// faults, the first one met is reported: the empty --scene wins over the 5000 letters after it.
TEST(CommandLine, FaultsNameTheArgument) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Some rows pass one check to reach another. 600000 s is under the one-week limit, but at
    // 0.000001 s a frame it makes 600000000000 frames, more than 2147483647. 1e308 is a finite
    // double, so only the week limit stops it, while 1e-50 is above zero as a double but vanishes
    // in a float. 60 frames last 1 s, so a screenshot at 1.5 s comes too late. An overlong
    // argument is quoted by its first 60 characters, which keeps the message readable.
    std::vector<Case> cases = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"city"}, "unexpected argument 'city'"},
        {{"--seconds"}, "--seconds: missing its value"},
        {{"--seconds", "-1"}, "--seconds: expected a positive number of seconds, got '-1'"},
        {{"--seconds", "0"}, "--seconds: expected a positive number of seconds, got '0'"},
        {{"--seconds", "nan"}, "--seconds: expected a positive number of seconds, got 'nan'"},
        {{"--frames", "1.5"}, "--frames: expected a whole number of frames (1 or more), got '1.5'"},
        {{"--frames", "0"}, "--frames: expected a whole number of frames (1 or more), got '0'"},
        {{"--step", "2"}, "--step: a frame step is at most 1 second, got '2'"},
        {{"--seed", "-3"}, "--seed: expected a whole number from 0 to 4294967295, got '-3'"},
        {{"--seconds", "1e308"}, "--seconds: at most 604800 seconds (a week), got '1e308'"},
        {{"--seconds", "600000", "--step", "1e-6"},
         "--seconds: 600000.000000 s at a step of 0.000001 s is more than 2147483647 frames"},
        {{"--step", "1e-50"}, "--step: '1e-50' is too small to be a frame step"},
        {{"--remote-config", "ftp://x"}, "--remote-config: expected an http:// or https:// URL with a host (and a port "
                                         "in 1..65535, no spaces), got 'ftp://x'"},
        {{"--remote-config", "http://"}, "--remote-config: expected an http:// or https:// URL with a host (and a port "
                                         "in 1..65535, no spaces), got 'http://'"},
        {{"--remote-config", "http://h:70000/"}, "--remote-config: expected an http:// or https:// URL with a host (and "
                                                 "a port in 1..65535, no spaces), got 'http://h:70000/'"},
        {{"--remote-config", "http://a b/"}, "--remote-config: expected an http:// or https:// URL with a host (and a "
                                             "port in 1..65535, no spaces), got 'http://a b/'"},
        {{"--scene", "", std::string(5000, 'x')}, "--scene: expected a build index or a scene name"},
        {{std::string(5000, 'y')}, "unexpected argument '" + std::string(60, 'y') + "...'"},
        {{"--seed", "1", "--seed", "2"}, "--seed: given more than once"},
        {{"--bot=yes"}, "--bot: takes no value"},
        {{"--frames", "3", "--seconds", "1"}, "--seconds and --frames: give one of them, not both"},
        {{"--screenshot-at", "1"}, "--screenshot-at: needs --screenshot FILE"},
        {{"--headless", "--record", "r.jsonl"}, "--record: records a window's devices; a headless run has none"},
        {{"--record", "s.jsonl", "--input", "s.jsonl"}, "--record: would overwrite the --input script 's.jsonl'"},
        {{"--record", ""}, "--record: expected a script file to write"},
        {{"--pilot", "--bot"}, "--pilot and --bot: one of them plays, not both"},
        {{"--pilot", "--input", "s.jsonl"}, "--pilot: plays through the devices itself; not with --input"},
        {{"--frames", "60", "--screenshot", "a.png", "--screenshot-at", "1.5"},
         "--screenshot-at: 1.500000 s is after the end of the run (1.000000 s)"},
        {{"--scene", ""}, "--scene: expected a build index or a scene name"},
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r) << ::testing::PrintToString(c.args);
        // Checked even if the parse wrongly succeeded, so the output shows both what was accepted
        // and which message was expected.
        EXPECT_EQ(r.error, c.error) << ::testing::PrintToString(c.args);
    }
}

// The end of the run is an inclusive bound: a screenshot at 1 s belongs to the last of the 60
// frames. The step is a rounded float, so the comparison must not reject the exact end over a tiny
// difference.
TEST(CommandLine, ScreenshotAtTheLastFrameIsInsideTheRun) {
    auto r = ParseCommandLine({"--seconds", "1", "--screenshot", "a.png", "--screenshot-at", "1"});
    EXPECT_TRUE(r) << r.error;
}
}  // namespace
