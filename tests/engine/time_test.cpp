/*
 * Checks the clock and what hangs on it: physics steps, delayed calls, coroutine waits and, per
 * world, the random sequence. Counter gives each of these its own tally, and tests choose a frame
 * length and time scale so that the expected counts follow by simple arithmetic. The Time and
 * Random statics act on the current world, so a world must be made before they are used.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {
class Counter : public Component {
public:
    int ticks = 0, fixed = 0, realtimeDone = 0, scaledDone = 0;
    void Tick() { ++ticks; }
    void FixedUpdate() override { ++fixed; }
    // Invoke finds Tick by this name, so without the entry the delayed calls would not be
    // scheduled.
    static void Publish(Publisher<Counter>& p) { p.Op("Tick", &Counter::Tick); }
    Coroutine WaitScaled(float s) {
        co_await WaitForSeconds(s);
        ++scaledDone;
    }
    Coroutine WaitReal(float s) {
        co_await WaitForSecondsRealtime(s);
        ++realtimeDone;
    }
};

// Three timers of 0.5 s start together and 2 s pass at scale 0. Only the real-time wait ends; the
// other two keep their full 0.5 s and finish once the scale is back at 1.
TEST(Time, ScaleZeroStopsGameTimeButNotRealTime) {
    TestWorld w;
    auto& c = w.Create("c").AddComponent<Counter>();
    c.Invoke("Tick", 0.5f);
    c.StartCoroutine(c.WaitScaled(0.5f));
    c.StartCoroutine(c.WaitReal(0.5f));
    Time::SetTimeScale(0);
    w.StepSeconds(2);
    EXPECT_EQ(c.fixed, 0) << "no physics step at time scale 0";
    EXPECT_EQ(c.ticks, 0) << "delayed calls stand still";
    EXPECT_EQ(c.scaledDone, 0) << "scaled waits stand still";
    EXPECT_EQ(c.realtimeDone, 1) << "real-time waits go on";
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4);
    Time::SetTimeScale(1);
    w.StepSeconds(0.5f);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_EQ(c.scaledDone, 1);
}

TEST(Time, FixedStepsFollowScaledTime) {
    struct Case { float scale; float seconds; int steps; };
    // A physics step is 0.02 s of game time. One second at scale 0.5 is 0.5 s of it, or 25 steps,
    // while 0.01 s is too short for even one.
    for (auto [scale, seconds, steps] : {Case{1, 1, 50}, {0.5f, 1, 25}, {2, 1, 100}, {1, 0.01f, 0}}) {
        TestWorld w(1.0f / 100.0f);
        auto& c = w.Create("c").AddComponent<Counter>();
        Time::SetTimeScale(scale);
        w.StepSeconds(seconds);
        EXPECT_EQ(c.fixed, steps) << "scale " << scale << " over " << seconds << " s";
    }
}

TEST(Time, FrameCountAndSteps) {
    TestWorld w(0.1f);
    w.Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::SetTimeScale(0.5f);
    w.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Three frames of 0.1 s and one of 0.05 s.
    EXPECT_NEAR(Time::time(), 0.35f, 1e-6);
}

TEST(DelayedCalls, OnceRepeatingAndCancel) {
    TestWorld w(0.1f);
    auto& c = w.Create("c").AddComponent<Counter>();
    c.InvokeRepeating("Tick", 1.0f, 0.5f);
    EXPECT_TRUE(c.IsInvoking("Tick"));
    w.Step(9);
    EXPECT_EQ(c.ticks, 0) << "first call after the first delay";
    w.Step(1);
    EXPECT_EQ(c.ticks, 1);
    // Ten frames take the clock from 1 s to 2 s, with calls at 1.5 s and 2 s.
    w.Step(10);
    EXPECT_EQ(c.ticks, 3) << "then every interval";
    c.CancelInvoke("Tick");
    EXPECT_FALSE(c.IsInvoking("Tick"));
    w.Step(20);
    EXPECT_EQ(c.ticks, 3);
}

TEST(DelayedCalls, UnknownOperationIsALogLine) {
    TestWorld w;
    auto& c = w.Create("c").AddComponent<Counter>();
    c.Invoke("Missing", 0.1f);
    EXPECT_FALSE(c.IsInvoking());
    EXPECT_TRUE(w.log.ContainsFragment("has no operation named Missing"));
}

TEST(DelayedCalls, SurviveDeactivationAndEndWithTheirComponent) {
    TestWorld w(0.1f);
    GameObject& o = w.Create("c");
    auto& c = o.AddComponent<Counter>();
    c.Invoke("Tick", 0.5f);
    o.SetActive(false);
    // Five frames of 0.1 s reach the delay of 0.5 s, although the object is inactive throughout.
    w.Step(5);
    EXPECT_EQ(c.ticks, 1) << "a delayed call runs on an inactive object";
    c.InvokeRepeating("Tick", 0.1f, 0.1f);
    c.SetEnabled(false);
    w.Step(2);
    EXPECT_EQ(c.ticks, 3) << "and on a disabled component";
    // The repeating call is still pending here, so it has to be dropped along with its component.
    Destroy(c);
    w.Step(1);
    EXPECT_EQ(w.world.ComponentCount(), 0u);
    w.Step(5);  // a dangling call would crash here under the sanitizers
}

TEST(Time, EachWorldKeepsItsOwnClockAndGenerator) {
    // Draws three values in a world that ends on return, giving the sequence that a seed yields
    // undisturbed.
    auto firstDraws = [](uint32_t seed) {
        TestWorld w(1.0f / 60.0f, seed);
        return std::vector<float>{Random::Value(), Random::Value(), Random::Value()};
    };
    const std::vector<float> expected = firstDraws(7);

    TestWorld a(1.0f / 60.0f, 7);
    const float first = Random::Value();
    a.Step(30);
    Time::SetTimeScale(0.5f);
    {
        // Becomes the current world while it lives. When the block ends, the statics go back to
        // reading the first world.
        World other(1.0f / 30.0f, 99);  // a second world, made and stepped while the first runs
        other.Frame();
        EXPECT_EQ(Time::frameCount(), 1) << "the statics read the current world's clock";
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        Random::Value();
    }
    a.Step();
    EXPECT_EQ(Time::frameCount(), 31);
    EXPECT_NEAR(Time::unscaledTime(), 31.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // The first value was drawn before the other world existed and the next two after it was gone;
    // together they must equal the unbroken sequence.
    EXPECT_EQ((std::vector<float>{first, Random::Value(), Random::Value()}), expected)
        << "the other world's seed and draws leave this world's sequence alone";
}
}  // namespace
