// The bot plays the city for game minutes: the run ends cleanly (under the
// sanitizer build, any report ends it with a failure), the world's object count
// and the process's resident memory stay flat from the second game minute on
// (the "Run:" lines of the log), and what the player earned is in the store.
// Ten game minutes by default; ROBOCITY_SOAK_SECONDS asks for more or less (at
// least three): the sanitizer preset soaks three, where a game minute costs
// half a minute of the machine, and scripts/soak.sh an hour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/services/PreferenceStore.h"
#include "tests/app/cases/ChildProcess.h"

namespace {
struct Minute {
    double at;
    long long objects;
    double megabytes;
};

std::vector<Minute> Minutes(const std::string& log) {
    std::vector<Minute> out;
    static const std::regex line(R"(Run: (\d+) game s, (\d+) objects, (\d+) MB resident)");
    std::istringstream lines(log);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line)) out.push_back({std::stod(m[1]), std::stoll(m[2]), std::stod(m[3])});
    }
    return out;
}

int SoakSeconds() {
    const char* asked = std::getenv("ROBOCITY_SOAK_SECONDS");
    int seconds = asked ? std::atoi(asked) : 0;
    return seconds >= 180 ? seconds : 600;
}
}  // namespace

TEST(Soak, TheBotPlaysTheCityWithoutGrowingOrLosingWhatItEarned) {
    const int seconds = SoakSeconds();
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    // A small quarantine keeps the sanitizer's own memory from reading as growth.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::map<std::string, std::string> env = {
        {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=16"}};
    ChildResult run = RunChild(ROBOCITY_EXE,
                               {"--headless", "--scene", "5", "--bot", "--seed", "7", "--step", "0.05", "--seconds",
                                std::to_string(seconds), "--data-dir", data, "--state", state},
                               env, seconds * 2 + 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<Minute> minutes = Minutes(ReadText(data + "/log.txt"));
    ASSERT_EQ(minutes.size(), static_cast<size_t>(seconds / 60)) << "one line a game minute";
    const Minute& base = minutes[1];  // the city is full and the pools are warm by then
    for (const Minute& m : minutes) {
        EXPECT_LE(m.objects, base.objects + base.objects / 50) << "objects at " << m.at << " s";
        if (m.at > base.at) {
            EXPECT_LE(m.megabytes, base.megabytes * 1.25 + 16) << "memory at " << m.at << " s";
        }
    }

    // What the player earned on the way is in the store, as the game holds it (a key never
    // written is nothing earned).
    auto snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    const nlohmann::json* hub = nullptr;
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == "GameManager") hub = &o["components"]["GameManager"];
    ASSERT_TRUE(hub);
    auto store = PreferenceStore::Open(std::filesystem::path(data) / "prefs.sqlite");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Coins", 0), (*hub)["Coins"].get<int>());
    EXPECT_EQ(store->GetInt("XP", 0), (*hub)["XP"].get<int>());
}
