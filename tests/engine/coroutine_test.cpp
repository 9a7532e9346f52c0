/*
 * Checks when coroutines resume and what ends them. The routines of Sequencer add an entry to
 * steps at the points they reach, while the tests advance a TestWorld frame by frame and compare
 * the entries, so both the order and the frame of a resumption show.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {
class Sequencer : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Coroutine Steps() {
        steps.push_back("start");
        co_await NextFrame();
        steps.push_back("next frame " + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(1.0f);
        steps.push_back("after 1 s");
        co_await WaitUntil([this] { return flag; });
        steps.push_back("flag");
        // Holds this routine until the nested one has finished, its own 0.5 s wait included.
        co_await Child();
        steps.push_back("after child");
    }
    Coroutine Child() {
        co_await WaitForSeconds(0.5f);
        steps.push_back("child done");
    }
    Coroutine EndOfFrameStep() {
        co_await WaitForEndOfFrame();
        steps.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Coroutine Forever() {
        for (;;) {
            co_await NextFrame();
            steps.push_back("tick");
        }
    }
    Coroutine StopsItself() {
        co_await NextFrame();
        StopAllCoroutines();
        steps.push_back("after stop");  // runs: a routine stopped from inside ends at its next wait
        co_await NextFrame();
        steps.push_back("never");
    }
};

TEST(Coroutines, WaitsInOrder) {
    TestWorld w(0.1f);
    auto& s = w.Create("s").AddComponent<Sequencer>();
    s.StartCoroutine(s.Steps());
    EXPECT_EQ(s.steps, std::vector<std::string>{"start"}) << "runs at once up to its first wait";
    w.Step();
    EXPECT_EQ(s.steps.back(), "next frame 1");
    // The 1 s wait began in frame 1 and a frame lasts 0.1 s, so it falls due in frame 11: nine
    // steps leave two entries, the tenth adds the third.
    w.Step(9);
    EXPECT_EQ(s.steps.size(), 2u);
    w.Step(1);
    EXPECT_EQ(s.steps.back(), "after 1 s");
    w.Step(5);
    EXPECT_EQ(s.steps.back(), "after 1 s");
    s.flag = true;
    w.Step();
    EXPECT_EQ(s.steps.back(), "flag");
    // The child's wait began in the frame that saw the flag. Its 0.5 s is five frames, and the
    // parent goes on in the very frame the child ends.
    w.Step(5);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"start", "next frame 1", "after 1 s", "flag", "child done",
                                                 "after child"}));
}

TEST(Coroutines, EndOfFrameResumesInTheSameFrame) {
    TestWorld w;
    auto& s = w.Create("s").AddComponent<Sequencer>();
    // Uses up frame 1, so the routine starts between frames and its entry must carry 2, not 3.
    w.Step();
    s.StartCoroutine(s.EndOfFrameStep());
    w.Step();
    EXPECT_EQ(s.steps, std::vector<std::string>{"end of frame 2"});
}

TEST(Coroutines, StoppedByDeactivationNotByDisable) {
    TestWorld w;
    GameObject& o = w.Create("s");
    auto& s = o.AddComponent<Sequencer>();
    s.StartCoroutine(s.Forever());
    w.Step(2);
    s.SetEnabled(false);
    w.Step(2);
    // Two ticks from before the disabling and two from after it.
    EXPECT_EQ(s.steps.size(), 4u) << "disabling a component leaves its coroutines running";
    o.SetActive(false);
    w.Step(2);
    o.SetActive(true);
    w.Step(2);
    EXPECT_EQ(s.steps.size(), 4u) << "deactivating its object stops them for good";
}

TEST(Coroutines, StopOneStopAllAndStopFromInside) {
    TestWorld w;
    auto& s = w.Create("s").AddComponent<Sequencer>();
    auto h = s.StartCoroutine(s.Forever());
    EXPECT_TRUE(h.IsRunning());
    s.StopCoroutine(h);
    EXPECT_FALSE(h.IsRunning());
    // The start ran Forever only to its first wait, ahead of any tick, so a stopped routine leaves
    // steps empty.
    w.Step(2);
    EXPECT_TRUE(s.steps.empty());
    s.StartCoroutine(s.StopsItself());
    w.Step(3);
    EXPECT_EQ(s.steps, std::vector<std::string>{"after stop"});
}

TEST(Coroutines, CannotStartOnInactiveObject) {
    TestWorld w;
    GameObject& o = w.Create("s");
    auto& s = o.AddComponent<Sequencer>();
    o.SetActive(false);
    auto h = s.StartCoroutine(s.Forever());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(w.log.ContainsFragment("is inactive"));
}

TEST(Coroutines, EndWithTheirComponent) {
    TestWorld w;
    GameObject& o = w.Create("s");
    auto& s = o.AddComponent<Sequencer>();
    auto h = s.StartCoroutine(s.Forever());
    Destroy(o);
    w.Step(3);
    // Only the handle is asked here, as the component behind s is destroyed.
    EXPECT_FALSE(h.IsRunning());
}
}  // namespace
