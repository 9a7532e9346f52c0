// The city played end to end by the headless program: the car driven, its
// guns held for a second, its missile, shark and nitro used; the flying car
// flown forward and round from its on-screen keys; the tiger run, its camera
// turned and its attack struck. Read back from the analytics and the snapshot.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/forms/e2e/RunFiles.h"

namespace {
// The snapshot's object of that name, shown or hidden, or null.
const nlohmann::json* AnyObject(const nlohmann::json& state, const std::string& name) {
    for (const auto& o : state["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

float Distance(const nlohmann::json& a, const nlohmann::json& b) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        float d = a["position"][i].get<float>() - b["position"][i].get<float>();
        sum += d * d;
    }
    return std::sqrt(sum);
}

TEST(VehicleWeaponsEndToEnd, TheCarFiresTheFlyerFliesAndTheTigerStrikesWithEachCameraFollowing) {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE, {"--headless", "--scene", "5", "--seconds", "37", "--data-dir", data,
                                              "--input", std::string(FORMS_SCRIPTS) + "/vehicle_weapons_run.jsonl",
                                              "--state", state});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_EQ(TransformEvents(Events(data + "/analytics.jsonl")),
              (std::vector<std::string>{"TransformToCar", "TransformToDrone", "TransformToTigerFromCar"}));

    nlohmann::json snapshot = nlohmann::json::parse(ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    for (const char* gun : {"MiniGunLauncherA", "MiniGunLauncherB"}) {
        const nlohmann::json* launcher = AnyObject(snapshot, gun);
        ASSERT_TRUE(launcher) << gun;
        EXPECT_EQ((*launcher)["components"]["WeaponLauncher"]["shotsFired"], 60) << gun << ": a shot a frame for 1 s";
    }
    const nlohmann::json* missile = AnyObject(snapshot, "MissileMouth");
    ASSERT_TRUE(missile);
    EXPECT_EQ((*missile)["components"]["WeaponLauncher"]["shotsFired"], 1);

    // The car was driven, the flyer flown off from where it appeared above the car.
    const nlohmann::json *car = AnyObject(snapshot, "CarPlayer"), *flyer = AnyObject(snapshot, "FlyingCarPlayer");
    const nlohmann::json* tiger = Object(snapshot, "TigerPlayer");
    ASSERT_TRUE(car && flyer && tiger);
    EXPECT_GT(Distance(*flyer, *car), 15) << "the flyer flew forward from above the car";
    EXPECT_FALSE((*tiger)["components"]["BullController"]["IsAction"].get<bool>()) << "the attack is over";

    // The tiger's camera follows it: near it, and shown.
    const nlohmann::json* view = nullptr;
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == "Camera" && o.value("parent", "") == "TigerCamera") view = &o;
    ASSERT_TRUE(view);
    EXPECT_TRUE((*view)["active"].get<bool>());
    EXPECT_LT(Distance(*view, *tiger), 8);
}
}  // namespace
