// The city played headless: the pedestrian waiting ahead of the start knocked
// down by the robot and up again, webs thrown along the aim, and the first
// rain of the weather cycle with its thunder, seen from the flying car.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/app/cases/ChildProcess.h"

namespace {
struct Played {
    nlohmann::json snapshot;
    double gameplayAt = -1;  // when the city's first frame ran (its "Gameplay" event)
};

// A run of `seconds` on a script with a frame step: the snapshot at its end.
Played PlayCity(const std::string& script, const std::string& seconds, const std::string& step = "0.0166667") {
    TempDir dir;
    const std::string data = dir / "data", state = dir / "state.json";
    ChildResult run = RunChild(ROBOCITY_EXE,
                               {"--headless", "--scene", "5", "--seconds", seconds, "--step", step, "--data-dir", data,
                                "--input", std::string(ENVIRONMENT_SCRIPTS) + "/" + script, "--state", state});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Played played{nlohmann::json::parse(ReadText(state), nullptr, false)};
    std::istringstream events(ReadText(data + "/analytics.jsonl"));
    for (std::string line; std::getline(events, line);) {
        auto e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_object() && e.value("name", "") == "Gameplay") played.gameplayAt = e.value("time", -1.0);
    }
    return played;
}

const nlohmann::json* Named(const nlohmann::json& snapshot, const std::string& name) {
    for (const auto& o : snapshot["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

}  // namespace

TEST(EnvironmentEndToEnd, APedestrianKnockedDownGetsUpWhereItLay) {
    // Down under the robot's bump (from 12 s); up again, 3 s after the contact
    // ended, where its ragdoll came to rest.
    struct Moment { const char* seconds; bool down; };
    for (auto [seconds, down] : {Moment{"14.5", true}, {"19", false}}) {
        auto snapshot = PlayCity("bump_pedestrian.jsonl", seconds).snapshot;
        ASSERT_TRUE(snapshot.is_object());
        const nlohmann::json* waiting = Named(snapshot, "WaitingCivilian");
        ASSERT_TRUE(waiting) << seconds << " s";
        const auto& ai = (*waiting)["components"]["CivilianAI"];
        EXPECT_EQ(ai["Hit"].get<bool>(), down) << seconds << " s";
        const auto& at = (*waiting)["position"];
        const auto& home = ai["Destination"];
        const float dx = at[0].get<float>() - home[0].get<float>(), dz = at[2].get<float>() - home[2].get<float>();
        EXPECT_GT(dx * dx + dz * dz, 0.3f * 0.3f) << seconds << " s: off the place it waited at";
    }
}

TEST(EnvironmentEndToEnd, WebsFlyToTheAimedPoint) {
    auto snapshot = PlayCity("web.jsonl", "16.3").snapshot;
    ASSERT_TRUE(snapshot.is_object());
    const nlohmann::json* robot = nullptr;
    for (const auto& o : snapshot["objects"])
        if (o["components"].contains("WebThrow")) robot = &o;
    ASSERT_TRUE(robot);
    const auto& aimed = (*robot)["components"]["WebThrow"]["point"];
    int stuck = 0;
    for (const auto& o : snapshot["objects"]) {
        if (o.value("name", "") != "Web" || !o["components"].contains("WebFlight")) continue;
        if (!o["components"]["WebFlight"]["stuck"].get<bool>()) continue;
        ++stuck;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(o["position"][i].get<float>(), aimed[i].get<float>(), 0.05f);
    }
    EXPECT_EQ(stuck, 1) << "the first web has landed, the second is on its way";
}

// Three minutes of play out of the droids' reach in the flying car, the
// ringing call declined. The weather starts with the city's first frame: the
// rain comes 180 s later and the first thunder (shown for 1.2 s) 5 s into it;
// the run stops 0.6 s into that stroke. The clear spell's end and the later
// strokes are the weather cycle's unit tests'. A long frame step keeps the
// run short (the weather runs on game time) and the fliers, which shoot by
// frames, from bringing the car down.
TEST(EnvironmentEndToEnd, RainComesAtThreeMinutesAndThunderFiveSecondsIn) {
    constexpr const char* kStep = "0.2";
    const double start = PlayCity("weather.jsonl", "3", kStep).gameplayAt;
    ASSERT_GE(start, 0) << "the city starts";
    const Played played = PlayCity("weather.jsonl", std::to_string(start + 185.6), kStep);
    const nlohmann::json& snapshot = played.snapshot;
    ASSERT_TRUE(snapshot.is_object());
    EXPECT_EQ(played.gameplayAt, start);
    EXPECT_EQ(snapshot["timeScale"].get<float>(), 1.0f) << "the game still runs";
    const nlohmann::json* weather = Named(snapshot, "WeatherSystem");
    ASSERT_TRUE(weather);
    EXPECT_TRUE((*weather)["components"]["WeatherSystem"]["isRaining"].get<bool>());
    // The sun is out with the day light, the rain light on, the stroke lighting the street.
    for (auto [name, on] : {std::pair{"Sun", false}, {"RainLight", true}, {"RainThunder", true}}) {
        const nlohmann::json* o = Named(snapshot, name);
        ASSERT_TRUE(o) << name;
        EXPECT_EQ((*o)["active"].get<bool>(), on) << name;
    }
    EXPECT_GT((*Named(snapshot, "RainThunder"))["components"]["Light"]["intensity"].get<float>(), 0.0f);
}
