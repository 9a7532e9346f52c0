#include <gtest/gtest.h>

#include <vector>

#include "environment/WeatherSystem.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {
struct WeatherWorld {
    TestWorld test{0.05f};
    WeatherSystem* weather = nullptr;
    GameObject *day = nullptr, *rainLight = nullptr, *rain = nullptr, *thunder = nullptr;

    WeatherWorld() {
        test.Build([&] {
            day = &test.Create("DayLight");
            rainLight = &test.Create("RainLight");
            rainLight->SetActive(false);
            rain = &test.Create("Rain");
            rain->SetActive(false);
            thunder = &test.Create("Thunder");
            thunder->SetActive(false);
            weather = &test.Create("Weather").AddComponent<WeatherSystem>();
            weather->DayLight = day;
            weather->RainLight = rainLight;
            weather->Rain = {rain};
            weather->RainThunder = thunder;
        });
    }
    // Runs to `until` seconds of game time, hiding the thunder each time it
    // shows (as the scene's thunder hides itself) and noting when it did.
    void RunTo(float until, std::vector<float>& strokes) {
        while (Time::time() < until - 1e-3f) {
            test.Step();
            if (thunder->ActiveSelf()) {
                strokes.push_back(Time::time());
                thunder->SetActive(false);
            }
        }
    }
};
}  // namespace

TEST(Weather, ClearThenRainWithThunderThenClearAgain) {
    WeatherWorld w;
    std::vector<float> strokes;
    struct Moment { float at; bool raining; };
    for (auto [at, raining] : {Moment{179.9f, false}, {180.1f, true}, {239.9f, true}, {240.1f, false},
                               {419.9f, false}, {420.1f, true}}) {
        w.RunTo(at, strokes);
        EXPECT_EQ(w.weather->isRaining, raining) << "at " << at << " s";
        EXPECT_EQ(w.rain->ActiveSelf(), raining) << "at " << at << " s";
        EXPECT_EQ(w.rainLight->ActiveSelf(), raining) << "at " << at << " s";
        EXPECT_EQ(w.day->ActiveSelf(), !raining) << "at " << at << " s";
    }
    w.RunTo(426, strokes);
    // 5 s into each shower, then every 10 s while it lasts; none while it is clear.
    const std::vector<float> expected = {185, 195, 205, 215, 225, 235, 425};
    ASSERT_EQ(strokes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(strokes[i], expected[i], 0.11f) << "stroke " << i;
}

TEST(Weather, DesignedTimesAreUsed) {
    WeatherWorld w;
    w.weather->StartRainAfterMinutes = 2;
    w.weather->RainTime = 1;
    // Changed before its first frame, the values hold from the start.
    std::vector<float> strokes;
    w.RunTo(2.1f, strokes);
    EXPECT_TRUE(w.weather->isRaining);
    w.RunTo(3.1f, strokes);
    EXPECT_FALSE(w.weather->isRaining);
    EXPECT_TRUE(strokes.empty()) << "a 1 s shower ends before its first thunder";
}
