/*
 * Tests the console log file and the Bot that plays by itself. The log tests open and close
 * LogFile objects on a temporary path and read the files back. The bot tests tick a Bot on a small
 * world with a few buttons and watch the controls it holds and the clicks it makes. Time is passed
 * into Tick, so the bot's pace can be checked without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/bot/Bot.h"
#include "app/run/LogFile.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "tests/app/cases/ChildProcess.h"
#include "tests/support/TestWorld.h"

namespace {
TEST(LogFile, EveryConsoleLineIsOneLineAndTheRunBeforeIsKept) {
    TempDir dir;
    std::string path = dir / "log.txt";
    {
        // The inner scope closes the first log before the second opens the same path. Opening the
        // second moves the earlier text to log.prev.txt.
        LogFile log(path);
        Debug::Log("first run");
    }
    {
        LogFile log(path);
        Debug::Log("plain");
        // The line break inside the message is written as a backslash and an n, so one message
        // stays one line in the file.
        Debug::LogError("two\nlines");
    }
    // Once the LogFile is gone, messages must no longer reach the file; the exact comparison below
    // would show an extra line.
    Debug::Log("after the file closed");
    EXPECT_EQ(ReadText(path), "plain\ntwo\\nlines\n");
    EXPECT_EQ(ReadText(dir / "log.prev.txt"), "first run\n");
}

TEST(LogFile, AFileThatCannotBeOpenedIsReported) {
    // The capture has to exist before the LogFile, because the message is logged while the file is
    // being opened.
    LogCapture capture;
    LogFile log("/no/such/dir/log.txt");
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(
        capture.Contains("Cannot write the log file /no/such/dir/log.txt; the run goes on without it"));
}

// The bot's presses over a minute of frames, as a trace.
std::vector<std::string> BotTrace(uint32_t seed, int* clicks) {
    TestWorld w;
    w.Build([&] {
        // A button set gives the bot something to transform with, and the click count shows
        // whether it used it.
        auto& set = w.Create("RobotTransformationButtons");
        auto& b = w.Create("ToCar", &set.transform).AddComponent<Button>();
        b.onClick.AddListener([clicks] { ++*clicks; });
    });
    Bot bot(seed);
    std::vector<std::string> trace;
    InputSystem& input = InputSystem::Current();
    for (int frame = 0; frame < 3600; ++frame) {
        // The bot acts before the step, so its presses are part of the frame whose buttons are
        // read next.
        bot.Tick(w.world, Time::unscaledTimeAsDouble());
        w.Step();
        std::string s = Bot::ActivityName(bot.CurrentActivity());
        for (const char* b : {"MeeleButton", "RobotGunFire", "Jump", "Sprint"})
            if (input.ButtonExists(b) && input.GetButton(b)) s += std::string(" ") + b;
        // Equal neighbours are stored once, so the trace lists changes of activity or buttons and
        // not 3600 frames.
        if (trace.empty() || trace.back() != s) trace.push_back(s);
    }
    return trace;
}

TEST(Bot, TheSameSeedPlaysTheSameAndAnotherSeedOtherwise) {
    int clicksA = 0, clicksB = 0, clicksC = 0;
    auto a = BotTrace(3, &clicksA), b = BotTrace(3, &clicksB), c = BotTrace(4, &clicksC);
    EXPECT_EQ(a, b);
    EXPECT_EQ(clicksA, clicksB);
    EXPECT_NE(a, c);
    EXPECT_GT(clicksA, 0) << "it transforms with the shown button set";
    // Looks for a whole trace entry, so the activity must have been seen with that one button held
    // and none of the other three.
    auto has = [&](const std::string& s) { return std::find(a.begin(), a.end(), s) != a.end(); };
    EXPECT_TRUE(has("fight MeeleButton"));
    EXPECT_TRUE(has("shoot RobotGunFire"));
    EXPECT_TRUE(has("jump Jump"));
    EXPECT_TRUE(has("sprint Sprint"));
}

TEST(Bot, AnswersTheScreensThatAskForIt) {
    TestWorld w;
    std::vector<std::string> clicks;
    Button* accept = nullptr;
    GameObject* pauseScreen = nullptr;
    w.Build([&] {
        auto& screen = w.Create("CallScreen");
        accept = &w.Create("AcceptCallButton", &screen.transform).AddComponent<Button>();
        accept->onClick.AddListener([&] { clicks.push_back("accept"); });
        auto& pause = w.Create("PauseScreen");
        w.Create("ResumeButton", &pause.transform).AddComponent<Button>().onClick.AddListener([&] {
            clicks.push_back("resume");
        });
        // The pause screen starts hidden, leaving the call as the one thing to answer.
        pause.SetActive(false);
        pauseScreen = &pause;
    });
    Bot bot(1);
    bot.Tick(w.world, 0);
    EXPECT_EQ(clicks, std::vector<std::string>{"accept"});
    // The accept button is still showing, so the count stays at 1 because of the pause between
    // answers. That pause is longer than 0.1 seconds and over by 0.6.
    bot.Tick(w.world, 0.1);
    EXPECT_EQ(clicks.size(), 1u) << "it takes a moment before the next answer";
    // The listener just notes the click and closes nothing, so the test swaps the screens by hand.
    w.world.Find("CallScreen")->SetActive(false);
    pauseScreen->SetActive(true);
    bot.Tick(w.world, 0.6);
    EXPECT_EQ(clicks, (std::vector<std::string>{"accept", "resume"}));
}
}  // namespace
