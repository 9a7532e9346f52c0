// The city played end to end by the headless program on its first visit (the
// fly-through skipped, the master user interface open at about 9 s): the robot clicked
// through the flying car, the car, the tiger and back, a bike mounted, its
// introduction sat through and the bike left again; read back from the
// analytics file, the snapshot and the preference store.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/forms/e2e/RunFiles.h"

namespace {
TEST(FormsEndToEnd, TheRobotTransformsThroughEveryFormAndRidesABike) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", "47", "--data-dir", data,
                                              "--input", std::string(FORMS_SCRIPTS) + "/forms_run.jsonl",
                                              "--state", state});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<std::string> events = Events(data + "/analytics.jsonl");
    std::vector<std::string> forms;
    std::copy_if(events.begin(), events.end(), std::back_inserter(forms),
                 [](const std::string& e) { return e.starts_with("Transform"); });
    EXPECT_EQ(forms, (std::vector<std::string>{"TransformToDrone", "TransformToCar", "TransformToTigerFromCar",
                                               "TransformToRobotrFromTiger", "TransformToCar", "TransformToRobot"}))
        << ::testing::PrintToString(events);
    auto gameplay = std::find(events.begin(), events.end(), "Gameplay");
    auto first = std::find(events.begin(), events.end(), "TransformToDrone");
    EXPECT_TRUE(gameplay != events.end() && gameplay < first) << "the session starts before any transformation";

    nlohmann::json snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    const nlohmann::json* hubObject = Object(snapshot, "GameManager");
    ASSERT_TRUE(hubObject);
    const nlohmann::json& hub = (*hubObject)["components"]["GameManager"];
    EXPECT_EQ(hub["ActivePlayer"], "RobotPlayer");
    EXPECT_EQ(hub["PlayerRobotMode"], true);
    EXPECT_EQ(hub["PlayerBikeMode"], false);
    EXPECT_EQ(hub["PlayerCarMode"], false);

    // The snapshot holds the active objects: the robot, the parked bike, the stand bikes; not the ridden one.
    const nlohmann::json* robot = Object(snapshot, "RobotPlayer");
    const nlohmann::json* parked = Object(snapshot, "Bike");
    ASSERT_TRUE(robot && parked);
    EXPECT_EQ(Object(snapshot, "BikePlayer"), nullptr);
    EXPECT_EQ(Object(snapshot, "BikeCutScene"), nullptr) << "the introduction is over";
    EXPECT_NEAR((*parked)["position"][0].get<float>() - (*robot)["position"][0].get<float>(), 3, 0.5f)
        << "parked 3 units along x from where the robot got off";
    EXPECT_EQ(snapshot["tags"].value("StandBike", 0), 4) << "the stand's three and the parked one";
    EXPECT_NE(Object(snapshot, "MasterUserInterface"), nullptr);
    EXPECT_NE(Object(snapshot, "RobotTransformationButtons"), nullptr);
    EXPECT_EQ(Object(snapshot, "CarTransformationButtons"), nullptr) << "the ride's buttons went with it";
}
}  // namespace
