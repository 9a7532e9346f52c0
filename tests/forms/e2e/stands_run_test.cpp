// The bike stand played end to end by the headless program: the robot walks
// from its start into the stand (the walk is aimed from two short runs'
// snapshots, so it follows wherever the city puts the start, the camera and the stand),
// is offered the ride, clicks RIDE, rides, sits through the introduction and
// gets off; and a robot that turns into the car at the stand is offered no ride.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/forms/e2e/RunFiles.h"

namespace {
constexpr float kWalkSpeed = 3;  // m/s, the robot's walk at full stick
constexpr float kOpen = 11;      // the master user interface is open by then (the fly-through skipped at 1 s)

struct Xz {
    float x = 0, z = 0;
};
Xz At(const nlohmann::json& state, const std::string& name) {
    const nlohmann::json* o = Object(state, name);
    if (!o) return {};
    return {(*o)["position"][0].get<float>(), (*o)["position"][2].get<float>()};
}

nlohmann::json Snapshot(const TempDir& dir, const std::string& name, const std::string& script, float seconds) {
    const std::string state = dir / (name + ".json");
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", std::to_string(seconds),
                                              "--data-dir", dir / name, "--input",
                                              dir.Write(name + ".jsonl", script), "--state", state});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadText(state), nullptr, false);
}

// The script lines that walk the robot from its start into the bike stand.
// A first run finds the start and the stand; a second pushes the stick
// forward for a second, which shows where forward leads in the world (the
// camera's heading, whatever the city's start). The stick is then held
// toward the stand for as long as the walk takes.
std::string WalkToTheStand(const TempDir& dir) {
    const std::string skip = "{\"at\": 1, \"click\": \"SkipButton\"}\n";
    nlohmann::json start = Snapshot(dir, "start", skip, kOpen - 0.5f);
    std::ostringstream probe;
    probe << skip << "{\"at\": " << kOpen << ", \"axis\": \"Vertical\", \"value\": 1}\n";
    nlohmann::json ahead = Snapshot(dir, "probe", probe.str(), kOpen + 1);
    if (!start.is_object() || !ahead.is_object()) return "";
    Xz robot = At(start, "RobotPlayer"), stepped = At(ahead, "RobotPlayer"), stand = At(start, "BikeStand");
    float fx = stepped.x - robot.x, fz = stepped.z - robot.z;
    float f = std::hypot(fx, fz);
    if (f < 0.5f) return "";  // the stick did not move the robot
    fx /= f, fz /= f;
    const float rx = fz, rz = -fx;  // right of forward, y up
    float dx = stand.x - robot.x, dz = stand.z - robot.z;
    float distance = std::hypot(dx, dz);
    float vertical = (dx * fx + dz * fz) / distance, horizontal = (dx * rx + dz * rz) / distance;
    std::ostringstream s;
    s << skip << "{\"at\": " << kOpen << ", \"axis\": \"Vertical\", \"value\": " << vertical << "}\n"
      << "{\"at\": " << kOpen << ", \"axis\": \"Horizontal\", \"value\": " << horizontal << "}\n"
      << "{\"at\": " << kOpen + distance / kWalkSpeed << ", \"axis\": \"Vertical\", \"value\": 0}\n"
      << "{\"at\": " << kOpen + distance / kWalkSpeed << ", \"axis\": \"Horizontal\", \"value\": 0}\n";
    return s.str();
}

float Arrival(const std::string& walk) {
    // The last line's time: when the stick is let go.
    size_t at = walk.rfind("\"at\": ");
    return std::stof(walk.substr(at + 6));
}

TEST(StandsEndToEnd, TheRobotWalksIntoTheStandClicksRideRidesAndGetsOff) {
    TempDir dir;
    std::string walk = WalkToTheStand(dir);
    ASSERT_FALSE(walk.empty());
    const float rideAt = Arrival(walk) + 0.5f;
    std::ostringstream script;
    script << walk << "{\"at\": " << rideAt << ", \"click\": \"BikeRideIn\"}\n"
           << "{\"at\": " << rideAt + 1 << ", \"axis\": \"Vertical\", \"value\": 1}\n"
           << "{\"at\": " << rideAt + 3 << ", \"axis\": \"Vertical\", \"value\": 0}\n"
           << "{\"at\": " << rideAt + 17 << ", \"click\": \"GetOffBike\"}\n";  // after the 16 s introduction
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", std::to_string(rideAt + 18),
                                              "--data-dir", data, "--input", dir.Write("ride.jsonl", script.str()),
                                              "--state", state});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << script.str();

    std::vector<std::string> events = Events(data + "/analytics.jsonl");
    std::vector<std::string> forms;
    for (const std::string& e : events)
        if (e.starts_with("Transform")) forms.push_back(e);
    EXPECT_EQ(forms, (std::vector<std::string>{"TransformToCar", "TransformToRobot"})) << "on and off the bike";
    nlohmann::json snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    const nlohmann::json& hub = (*Object(snapshot, "GameManager"))["components"]["GameManager"];
    EXPECT_EQ(hub["ActivePlayer"], "RobotPlayer");
    EXPECT_EQ(hub["PlayerBikeMode"], false);
    EXPECT_NE(Object(snapshot, "Bike"), nullptr) << "a parked bike where the robot got off";
    EXPECT_EQ(Object(snapshot, "BikeRideIn"), nullptr) << "got off away from the stand: no ride offered";
}

TEST(StandsEndToEnd, ARobotThatTurnsIntoTheCarAtTheStandIsOfferedNoRide) {
    TempDir dir;
    std::string walk = WalkToTheStand(dir);
    ASSERT_FALSE(walk.empty());
    const float at = Arrival(walk) + 0.5f;
    const std::string offered = dir / "offered.json";
    ChildResult atStand = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", std::to_string(at),
                                                  "--data-dir", dir / "stand", "--input",
                                                  dir.Write("walk.jsonl", walk), "--state", offered});
    ASSERT_EQ(atStand.exitCode, 0) << atStand.err;
    nlohmann::json snapshot = nlohmann::json::parse(ReadText(offered), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    EXPECT_NE(Object(snapshot, "BikeRideIn"), nullptr) << "the robot at the stand is offered the ride";
    EXPECT_NE(Object(snapshot, "BikeConfirm"), nullptr);

    std::ostringstream script;
    script << walk << "{\"at\": " << at << ", \"click\": \"RobotToCar\"}\n"
           << "{\"at\": " << at + 1 << ", \"click\": \"BikeRideIn\"}\n";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", std::to_string(at + 2),
                                              "--data-dir", dir / "car", "--input", dir.Write("car.jsonl", script.str())});
    EXPECT_EQ(run.exitCode, 2) << "the ride-in button went with the robot";
    EXPECT_NE(run.err.find("no active object named 'BikeRideIn'"), std::string::npos) << run.err;
}
}  // namespace
