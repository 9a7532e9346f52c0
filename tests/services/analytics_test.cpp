#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/Analytics.h"
#include "tests/services/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadFile(file));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct AnalyticsFixture : ::testing::Test {
    TestWorld w;
    TempDir dir;
    ~AnalyticsFixture() override { Analytics::SetOutputFile({}); }
};

TEST_F(AnalyticsFixture, EachEventIsOneJsonLineWithTimeSceneAndName) {
    SceneManager::Register(5, "City", [] {});
    const auto file = dir / "data" / "analytics.jsonl";
    WriteFile(dir / "keep", "");
    Analytics::SetOutputFile(file);
    AnalyticsCapture capture;
    Analytics::LogEvent("SplashScreen");  // before any scene
    SceneManager::LoadScene(5);
    w.StepSeconds(1.5f);
    Analytics::LogEvent("PlayMins3");
    Analytics::LogEvent("Quest2 \"Started\"\n");

    auto lines = ReadLines(file);  // flushed at once: readable while the game runs
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": 0.0, "scene": "", "name": "SplashScreen"})"));
    EXPECT_EQ(lines[1]["scene"], "City");
    EXPECT_EQ(lines[1]["name"], "PlayMins3");
    EXPECT_NEAR(lines[1]["time"].get<double>(), 1.5, 1e-6) << "unscaled seconds of the run";
    EXPECT_EQ(lines[2]["name"], "Quest2 \"Started\"\n") << "any name stays one line";
    EXPECT_EQ(ReadFile(file).find("\"time\""), 1u) << "members in the order time, scene, name";

    EXPECT_EQ(capture.Names(),
              (std::vector<std::string>{"SplashScreen", "PlayMins3", "Quest2 \"Started\"\n"}));
    EXPECT_EQ(capture.Events()[1].scene, "City");
    EXPECT_EQ(capture.Count("PlayMins3"), 1);

    Analytics::SetOutputFile(file);  // a later run appends
    Analytics::LogEvent("SplashScreen");
    EXPECT_EQ(ReadLines(file).size(), 4u);
}

TEST_F(AnalyticsFixture, CapturesSeeOnlyTheEventsOfTheirLifetime) {
    Analytics::LogEvent("Before");
    AnalyticsCapture outer;
    {
        AnalyticsCapture inner;
        Analytics::LogEvent("Both");
        EXPECT_EQ(inner.Names(), std::vector<std::string>{"Both"});
    }
    Analytics::LogEvent("After");
    EXPECT_EQ(outer.Names(), (std::vector<std::string>{"Both", "After"}));
}

TEST_F(AnalyticsFixture, AFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    struct Case {
        std::filesystem::path file;
        const char* what;
    };
    WriteFile(dir / "occupied", "");
    for (const auto& c :
         {Case{"/dev/full", "a full disk"}, Case{dir / "occupied" / "analytics.jsonl", "no directory"}}) {
        w.log.Clear();
        AnalyticsCapture capture;
        Analytics::SetOutputFile(c.file);
        for (int i = 0; i < 3; ++i) Analytics::LogEvent("FormTransform");
        EXPECT_EQ(capture.Count("FormTransform"), 3) << c.what;
        ASSERT_EQ(w.log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(w.log.ContainsFragment("Analytics: cannot write " + c.file.string())) << w.log.Lines()[0];
    }
}
// A FIFO in the place of the file once hung the start for ever (an append open
// waits for a reader): it is reported and skipped.
TEST_F(AnalyticsFixture, AFileThatIsNotARegularFileIsReportedAndSkipped) {
    std::filesystem::path fifo = dir / "analytics.jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    AnalyticsCapture capture;
    Analytics::SetOutputFile(fifo);
    Analytics::LogEvent("SplashScreen");
    EXPECT_EQ(capture.Count("SplashScreen"), 1) << "the event is still seen";
    ASSERT_EQ(w.log.Lines().size(), 1u);
    EXPECT_TRUE(w.log.ContainsFragment("it is not a regular file"));
    Analytics::SetOutputFile({});
}

}  // namespace
