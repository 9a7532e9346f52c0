// The city played headless: the traffic round the start drives the lanes
// between two state snapshots, and a robot standing in a lane holds the car
// that comes up to it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/app/cases/ChildProcess.h"

namespace {
struct Place {
    float x, y, z;
};

nlohmann::json Snapshot(const std::string& script, const std::string& seconds) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", seconds, "--data-dir", data,
                                              "--input", std::string(TRAFFIC_SCRIPTS) + "/" + script, "--state", state});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(ReadText(state), nullptr, false);
}

Place At(const nlohmann::json& o) { return {o["position"][0], o["position"][1], o["position"][2]}; }

// The shown traffic cars, by their district's container and their place in it.
std::map<std::string, Place> ShownCars(const nlohmann::json& snapshot) {
    std::map<std::string, Place> cars;
    if (!snapshot.is_object()) return cars;
    std::map<std::string, int> seen;
    for (const auto& o : snapshot["objects"]) {
        if (o.value("tag", "") != "TrafficCar" || !o.value("active", false) ||
            !o["components"].contains("TrafficCarHealth"))
            continue;
        const std::string parent = o["parent"].is_string() ? o["parent"].get<std::string>() : "";
        cars[parent + "/" + o.value("name", "") + "#" + std::to_string(seen[parent + o.value("name", "")]++)] = At(o);
    }
    return cars;
}
}  // namespace

TEST(TrafficEndToEnd, CarsDriveTheRoadsNearThePlayer) {
    auto before = ShownCars(Snapshot("first_drive.jsonl", "10"));
    auto after = ShownCars(Snapshot("first_drive.jsonl", "12"));
    EXPECT_GE(before.size(), 9u) << "the districts round the start carry traffic";
    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (const auto& [name, a] : before) {
        auto b = after.find(name);
        ASSERT_NE(b, after.end()) << name;
        const float dx = b->second.x - a.x, dz = b->second.z - a.z;
        if (dx * dx + dz * dz > 25) ++moved;
        EXPECT_NEAR(b->second.y, 0, 0.1f) << name << " drives on the road";
    }
    EXPECT_GT(moved, static_cast<int>(before.size()) * 3 / 4) << "most drive more than 5 m in two seconds";
}

TEST(TrafficEndToEnd, ARobotStandingInTheLaneHoldsTheCarThatComesUp) {
    const nlohmann::json snapshot = Snapshot("into_the_lane.jsonl", "45");
    ASSERT_TRUE(snapshot.is_object());
    Place robot{};
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == "RobotPlayer") robot = At(o);
    int held = 0;
    for (const auto& o : snapshot["objects"]) {
        if (o.value("tag", "") != "CarAI" || !o.value("active", false)) continue;
        const auto& sensor = o["components"]["CarArtificialIntelligence"];
        const Place p = At(o);
        const float d = std::hypot(p.x - robot.x, p.z - robot.z);
        if (sensor.value("Stop", false) && d < 4.5f + 0.5f) ++held;
    }
    EXPECT_GE(held, 1) << "a car waits in front of the robot in its lane";
}
