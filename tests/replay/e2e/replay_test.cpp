// A city session recorded in a window under Xvfb, replayed headless from a
// fresh data directory. The session goes across every form, a quest and a
// chase: a gun taken from the weapons panel, a bike from its stand ridden to
// the rickshaw stand, a rickshaw ride, a run as the tiger, a drive in the car;
// the first call answered, the path line followed to the giver and on to the
// fight, the fight won, quest 1 completed (its next index saved); a flight in
// the flying car; then the robot hits people until it is wanted, and drives
// off in the car from the police cars that come (stopping to eat when hurt).
//
// It was played by the pilot (--pilot: keys, a controller's sticks and
// buttons, the mouse on the on-screen buttons, nothing else) and written by
// --record: 3,484 frames of 0.05 s, 174.2 game s (about 13 wall minutes under
// Xvfb on a shared machine), whose headless replay left the window's --state
// byte for byte. A change of the game that moves where
// these fixed inputs take the robot makes the session miss its moments, and
// the test says which; record it again with
//     scripts/record_session.sh
// (in a window under Xvfb, through the window's own devices, a few minutes:
// it keeps the new script only if its headless replay ends byte for byte
// where the window did) and set kFrames to the frames it prints.
//
// What must always hold: the same build, seed, step and script leave the same
// state snapshot, whether or not frames are drawn on the way (no wall-clock
// time, thread timing or drawing reaches the game's state).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/cases/E2eSupport.h"

namespace {
constexpr int kFrames = 3484;  // the recording's length, as --record printed it
constexpr double kDrawAt = 95;  // a frame drawn on the way: the quest's fight

const std::vector<std::string> kReplay = {"--headless", "--scene", "5", "--seed", "1", "--step", "0.05",
                                          "--frames", std::to_string(kFrames), "--input",
                                          std::string(REPLAY_SCRIPTS) + "/city_session.jsonl"};

struct Replay {
    TempDir dir;
    ChildResult result;
    nlohmann::json snapshot;

    // `drawAt`: also draw (and save) the frame at that game time.
    explicit Replay(double drawAt = -1) {
        std::vector<std::string> args = kReplay;
        const std::string state = dir / "state.json";
        for (const std::string& a : {std::string("--data-dir"), dir / "data", std::string("--state"), state})
            args.push_back(a);
        if (drawAt >= 0)
            for (const std::string& a : {std::string("--screenshot"), dir / "drawn.png", std::string("--screenshot-at"),
                                         std::to_string(drawAt)})
                args.push_back(a);
        const std::map<std::string, std::string> env =
            drawAt >= 0 ? DrawingChildEnvironment() : std::map<std::string, std::string>{};
        result = RunChild(ROBOCITY_EXE, args, env);
        snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    }

    std::filesystem::path data() const { return dir.path() / "data"; }

    // The "Session: ..." lines of its log: what the city showed, in order.
    std::vector<std::string> Moments() const {
        std::vector<std::string> lines;
        std::istringstream log(ReadText((data() / "log.txt").string()));
        for (std::string line; std::getline(log, line);)
            if (line.rfind("Session: ", 0) == 0) lines.push_back(line.substr(9));
        return lines;
    }
};

// Where `moment` is among `moments` from `from` on, or npos (the test names what is missing).
size_t Find(const std::vector<std::string>& moments, const std::string& moment, size_t from = 0) {
    auto it = std::find(moments.begin() + static_cast<std::ptrdiff_t>(std::min(from, moments.size())), moments.end(),
                        moment);
    return it == moments.end() ? std::string::npos : static_cast<size_t>(it - moments.begin());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "\n  " + l;
    return all;
}
}  // namespace

TEST(Replay, ARecordedCitySessionPlaysItsMomentsToTheSameStateDrawnOrNot) {
    Replay plain;
    ASSERT_EQ(plain.result.exitCode, 0) << plain.result.err;
    ASSERT_TRUE(plain.snapshot.is_object());
    EXPECT_EQ(plain.snapshot["frames"], kFrames);

    // The session still does what it is for: each moment, in the order it was played.
    const std::vector<std::string> moments = plain.Moments();
    SCOPED_TRACE("the session's moments:" + Joined(moments));
    size_t at = 0;
    for (const char* moment :
         {"in the city as the robot, quest 1 next", "the player is the bike", "the player is the rickshaw",
          "the player is the tiger", "the player is the car", "quest 1 taken",
          "the path line leads to QuestStarterObject", "the path line leads to QuestObject",
          "quest 1 completed; quest 2 next", "the player is the flying car", "the player is the robot"}) {
        const size_t found = Find(moments, moment, at);
        ASSERT_NE(found, std::string::npos) << "the replay no longer reaches \"" << moment
                                            << "\": record the session again (scripts/record_session.sh)";
        at = found + 1;
    }
    // The chase at the end: wanted, police cars out, the car driven off in (the log looks a
    // few times a second, so the car may show in the same look as the star).
    const size_t wanted = std::find_if(moments.begin() + static_cast<std::ptrdiff_t>(at), moments.end(),
                                       [](const std::string& m) { return m.rfind("wanted, ", 0) == 0; }) -
                          moments.begin();
    EXPECT_LT(wanted, moments.size()) << "the robot is never wanted after the quest";
    EXPECT_NE(Find(moments, "the player is the car", at), std::string::npos) << "no drive off from the police";
    EXPECT_EQ(Find(moments, "the player is down"), std::string::npos) << "the robot went down on the way";

    const std::vector<std::string> events = AnalyticsNames(plain.data());
    for (const char* event : {"Quest1AcceptCall", "Quest1GoToAgent", "Quest1Fight", "Quest1FightEnd", "Quest1Complete"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event << " never happened";
    EXPECT_EQ(StoredInt(plain.data(), "CurrentQuest"), 1) << "quest 1's completion is not saved";
    const nlohmann::json* hub = SnapshotObject(plain.snapshot, "GameManager");
    ASSERT_NE(hub, nullptr);
    const nlohmann::json& fields = (*hub)["components"]["GameManager"];
    EXPECT_TRUE(fields.value("IsWanted", false)) << "the chase is over before the session ends";
    EXPECT_GE(fields.value("ActivePoliceCars", 0), 1);

    // Drawing a frame on the way writes the characters' poses; the state must not notice.
    Replay drawn(kDrawAt);
    ASSERT_EQ(drawn.result.exitCode, 0) << drawn.result.err;
    ASSERT_TRUE(drawn.snapshot.is_object());
    EXPECT_GT(ReadPng(drawn.dir / "drawn.png").DistinctColours(), 100u) << "the drawn frame shows nothing";
    if (plain.snapshot != drawn.snapshot) {
        // Name the first object that differs rather than dumping two large documents.
        const auto& a = plain.snapshot["objects"];
        const auto& b = drawn.snapshot["objects"];
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(a[i], b[i]) << "object " << i << " (" << a[i].value("name", "") << ") differs";
        FAIL() << "the snapshots differ outside the objects";
    }
}
