// A session recorded in a window under Xvfb (--record: the keys and the clicks
// on the on-screen buttons, played through xdotool), replayed headless. When it
// was recorded the robot roared among the people of its start street until a
// civilian died, the first star lit and two police cars came for it; it drove off
// in the car, answered the first quest's call and heard the agent out (the path
// to the giver shown), flew the flying car, ran as the tiger, walked as the robot
// again and was shot down by the police at 106 s; 4,800 frames, and its headless
// replay left the same snapshot as the window's --state, byte for byte. The game
// changes under it since, so this checks what must always hold: the same build,
// seed, step and script leave the same state snapshot, whether or not frames are
// drawn on the way (no wall-clock time, thread timing or drawing reaches the
// game's state).
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tests/app/cases/E2eSupport.h"

namespace {
// The recording's run: the city, 0.05 s frames, seed 1 (as --record printed it);
// its first minute (the chase, the call and the flying car), which keeps the sanitizer
// build's run short.
const std::vector<std::string> kReplay = {"--headless", "--scene", "5",  "--seed",  "1", "--step",
                                          "0.05",       "--frames", "1200", "--input", std::string(REPLAY_SCRIPTS) + "/city_session.jsonl"};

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
};

}  // namespace

TEST(Replay, ARecordedSessionReplaysToTheSameStateDrawnOrNot) {
    Replay plain;
    ASSERT_EQ(plain.result.exitCode, 0) << plain.result.err;
    ASSERT_TRUE(plain.snapshot.is_object());
    EXPECT_EQ(plain.snapshot["frames"], 1200);

    // Drawing a frame on the way writes the characters' poses; the state must not notice.
    Replay drawn(30);
    ASSERT_EQ(drawn.result.exitCode, 0) << drawn.result.err;
    ASSERT_TRUE(drawn.snapshot.is_object());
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
