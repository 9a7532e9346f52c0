// The city played headless: the traffic round the start drives the lanes
// between two state snapshots, and a robot standing in a lane holds the car
// that comes up to it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/app/cases/E2eSupport.h"

namespace {

// Each call plays the script in a separate game process with its own temporary data directory, so
// no saved progress carries from one run to the next. The parse is told not to throw: bad JSON
// comes back as a discarded value, which a caller can detect with is_object().
nlohmann::json Snapshot(const std::string& script, const std::string& seconds) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                              "--input", std::string(TRAFFIC_SCRIPTS) + "/" + script, "--state", state});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadText(state), nullptr, false);
}

}  // namespace

TEST(TrafficEndToEnd, CarsDriveTheRoadsNearThePlayer) {
    // Two runs of the same script, ending at 10 s and 12 s, stand in for two moments of one run.
    // The comparison therefore relies on the traffic repeating itself from run to run.
    auto before = ShownPlaces(Snapshot("first_drive.jsonl", "10"), "TrafficCar", "TrafficCarHealth");
    auto after = ShownPlaces(Snapshot("first_drive.jsonl", "12"), "TrafficCar", "TrafficCarHealth");
    EXPECT_GE(before.size(), 9u) << "the districts round the start carry traffic";
    ASSERT_EQ(before.size(), after.size());
    const int moved = MovedFarther(before, after, 5.0f, 0.0f, "drives on the road");
    // The threshold is in whole cars: with 9 cars, 27 / 4 gives 6, so at least 7 must have moved.
    EXPECT_GT(moved, static_cast<int>(before.size()) * 3 / 4) << "most drive more than 5 m in two seconds";
}

TEST(TrafficEndToEnd, ARobotStandingInTheLaneHoldsTheCarThatComesUp) {
    const nlohmann::json snapshot = Snapshot("into_the_lane.jsonl", "45");
    ASSERT_TRUE(snapshot.is_object());
    SnapshotPlace robot{};
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == "RobotPlayer") robot = PlaceOf(o);
    int held = 0;
    for (const auto& o : snapshot["objects"]) {
        if (o.value("tag", "") != "CarAI" || !o.value("active", false)) continue;
        const auto& sensor = o["components"]["CarArtificialIntelligence"];
        const SnapshotPlace p = PlaceOf(o);
        // The distance is taken over the ground plane only, so a height difference between car and
        // robot does not count.
        const float d = std::hypot(p.x - robot.x, p.z - robot.z);
        if (sensor.value("Stop", false) && d < 4.5f + 0.5f) ++held;
    }
    EXPECT_GE(held, 1) << "a car waits in front of the robot in its lane";
}
