/*
 * Runs small object trees through a stepped world and compares the exact sequence of life-cycle
 * callbacks with the expected one. Recorder writes each callback into the list that the global
 * pointer journal names, and the Journal fixture points it at its own list for the length of one
 * test. A test acts, steps the world, then calls Take, which empties the list, so each comparison
 * covers just what happened since the previous Take. The Destruction tests at the end use Ticker's
 * counters instead, since with a thousand objects they ask who is still called and in what order
 * the survivors are listed.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {
// Records every life-cycle call as "<name>.<callback>".
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    // Read at each callback, not fixed at creation. A label set after AddComponent on an active
    // object comes too late for Awake and OnEnable, which are then logged under "r".
    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // Null outside a fixture's lifetime, and also while the fixture's world is torn down, so
        // callbacks made then are dropped.
        if (journal) journal->push_back(label + "." + what);
    }
};

class Journal : public ::testing::Test {
protected:
    Journal() { journal = &calls; }
    // A destructor's body runs before its members are destroyed. The pointer is therefore null
    // before w goes, and w goes before calls because members are destroyed in reverse order of
    // declaration.
    ~Journal() override { journal = nullptr; }
    std::vector<std::string> Take() {
        // Copies and then clears, so calls stays the same object and the pointer in journal
        // remains good.
        auto out = calls;
        calls.clear();
        return out;
    }
    std::vector<std::string> calls;
    // Expected lists can name FixedUpdate once per Step only because frame and physics step are
    // equally long. With frames of 1/100 s, two frames would share one physics step.
    TestWorld w{1.0f / 50.0f};  // one physics step a frame
};

using Calls = std::vector<std::string>;

// Start is not part of waking: it waits for the component's first frame and comes ahead of that
// frame's FixedUpdate. Enabling again later gives OnEnable alone, without a second Awake.
TEST_F(Journal, LifeCycleOrderAcrossFrames) {
    GameObject& o = w.Create("a");
    auto& r = o.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"})) << "added to an active object: wakes at once";
    w.Step();
    EXPECT_EQ(Take(), (Calls{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    r.SetEnabled(false);
    w.Step();
    EXPECT_EQ(Take(), (Calls{"r.OnDisable"})) << "a disabled component gets no frame callbacks";
    r.SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"r.OnEnable"}));
    Destroy(o);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
}

// An object marked for destruction before a frame still gets all of that frame's callbacks.
// OnDisable and OnDestroy follow after LateUpdate, and only then does Find stop seeing it.
TEST_F(Journal, DestroyRequestedDuringFrameEndsAtItsEnd) {
    GameObject& o = w.Create("a");
    o.AddComponent<Recorder>();
    w.Step();
    // Drops the waking calls and the first frame, so the list below holds just the frame after the
    // request.
    Take();
    Destroy(o);
    w.Step();
    EXPECT_EQ(Take(), (Calls{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(w.world.Find("a"), nullptr);
}

// Awake is tied to the first activation, not to AddComponent, and Start still waits for the frame
// after that.
TEST_F(Journal, InactiveObjectWakesOnFirstActivation) {
    GameObject& o = w.Create("a");
    o.SetActive(false);
    o.AddComponent<Recorder>();
    w.Step(3);
    EXPECT_TRUE(Take().empty()) << "nothing runs on an inactive object";
    o.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));
    w.Step();
    EXPECT_EQ(Take(), (Calls{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Journal, AHiddenBranchJoinsThePassesInTheOrderItWasAdded) {
    auto make = [&](const std::string& label, Transform* parent = nullptr) {
        // The label is set after AddComponent, so "a" and "c" wake as "r", which the first Take
        // throws away. "b" sits under an inactive parent and wakes later, by which time its label
        // is in place.
        w.Create(label, parent).AddComponent<Recorder>().label = label;
    };
    make("a");
    GameObject& hidden = w.Create("hidden");
    hidden.SetActive(false);
    make("b", &hidden.transform);
    make("c");
    w.Step();
    Take();
    w.Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    hidden.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"b.Awake", "b.OnEnable"}));
    w.Step();
    // b.Start runs before any FixedUpdate of the frame. In each pass b then stands between a and
    // c, because it was added second, although it was activated last.
    EXPECT_EQ(Take(), (Calls{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update",
                             "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}))
        << "in the order the components were added";
}

// Switching the parent off reaches the child's callbacks, parent first, but leaves the child's own
// flag alone: ActiveSelf stays true while ActiveInHierarchy turns false. Switching it on again
// gives OnEnable without a second Awake.
TEST_F(Journal, DeactivatingParentDisablesTheBranch) {
    GameObject& parent = w.Create("p");
    GameObject& child = w.Create("c", &parent.transform);
    parent.AddComponent<Recorder>().label = "p";
    child.AddComponent<Recorder>().label = "c";
    w.Step();
    Take();
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    w.Step();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
}

// Inside Build, waking is held back until the function has returned, so Awake already sees the
// label "designer". Outside a batch the same code would log "r.Awake".
TEST_F(Journal, BuildBatchWakesAfterFieldsAreSet) {
    Recorder* seen = nullptr;
    w.Build([&] {
        GameObject& o = w.Create("a");
        auto& r = o.AddComponent<Recorder>();
        EXPECT_TRUE(Take().empty()) << "no Awake inside the batch";
        r.label = "designer";
        seen = &r;
    });
    EXPECT_EQ(Take(), (Calls{"designer.Awake", "designer.OnEnable"}));
    // Shows that the batch function really ran and reached its last line.
    ASSERT_NE(seen, nullptr);
}

class Spawner : public Component {
public:
    void Update() override {
        // Without this guard every frame would add another Recorder and the expected lists would
        // grow.
        if (spawned) return;
        spawned = true;
        gameObject->AddComponent<Recorder>().label = "late";
    }
    bool spawned = false;
};

// The Recorder is added during Update, so that frame's LateUpdate is still to come, yet it is left
// out of it. Its first frame is the next one, which begins with Start.
TEST_F(Journal, ComponentAddedDuringFrameStartsNextFrame) {
    GameObject& o = w.Create("a");
    o.AddComponent<Spawner>();
    w.Step();
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"})) << "woken at once (label set after), no frame callbacks before its first frame";
    w.Step();
    EXPECT_EQ(Take(), (Calls{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

// At 1/50 s a frame, a delay of 1 s is 50 frames. The 100 frames at scale 0 add nothing, 49 more
// reach 0.98 s with the object still there, and the next one reaches 1 s.
TEST_F(Journal, DestroyAfterDelayUsesGameTime) {
    GameObject& o = w.Create("a");
    o.AddComponent<Recorder>();
    w.world.Destroy(o, 1.0f);
    Time::SetTimeScale(0);
    w.Step(100);
    EXPECT_NE(w.world.Find("a"), nullptr) << "a delayed destroy stands still at time scale 0";
    Time::SetTimeScale(1);
    w.Step(49);
    EXPECT_NE(w.world.Find("a"), nullptr);
    w.Step(1);
    EXPECT_EQ(w.world.Find("a"), nullptr) << "gone after 1 s of game time";
}

TEST_F(Journal, ChildrenGoWithTheirParent) {
    GameObject& parent = w.Create("p");
    GameObject& child = w.Create("c", &parent.transform);
    child.AddComponent<Recorder>().label = "c";
    // Watches the child, though only the parent is destroyed, so an empty reference proves that
    // the destruction went down the tree.
    Ref<GameObject> ref(child);
    Destroy(parent);
    w.Step();
    EXPECT_FALSE(ref) << "a weak reference reads empty once its target is destroyed";
    auto calls = Take();
    EXPECT_EQ(calls.back(), "c.OnDestroy");
}

// Adds components to its own object when disabled or destroyed.
class Grower : public Component {
public:
    // How many Recorders each callback adds. Both start at zero, so a Grower that is not set up
    // adds nothing and never touches the null list pointer.
    int onDisable = 0, onDestroy = 0;
    void OnDisable() override { Grow(onDisable); }
    void OnDestroy() override { Grow(onDestroy); }

private:
    void Grow(int count) {
        // Keeps weak references, so the test can later ask whether each added component is gone
        // without touching freed memory.
        for (int i = 0; i < count; ++i) added->push_back(Ref<Component>(&gameObject->AddComponent<Recorder>()));
    }

public:
    std::vector<Ref<Component>>* added = nullptr;
};

TEST_F(Journal, ComponentsAddedWhileTheirObjectIsDestroyedGoWithIt) {
    struct Case {
        const char* name;
        int onDisable, onDestroy;
    };
    // Every case adds sixteen components to an object that holds two, so the set being destroyed
    // grows many times over while it is walked. The cases differ in which callback does the
    // adding.
    for (Case c : {Case{"OnDisable", 16, 0}, Case{"OnDestroy", 0, 16}, Case{"both", 8, 8}}) {
        SCOPED_TRACE(c.name);
        // One world serves all cases, so the count is compared with its value before the case, not
        // with zero.
        const size_t before = w.world.ComponentCount();
        GameObject& o = w.Create("a");
        auto& g = o.AddComponent<Grower>();
        o.AddComponent<Recorder>();  // one more after it, so the walk goes on past the growth
        g.onDisable = c.onDisable;
        g.onDestroy = c.onDestroy;
        std::vector<Ref<Component>> added;
        g.added = &added;
        Ref<GameObject> ref(o);
        Destroy(o);
        w.Step();
        EXPECT_FALSE(ref);
        // An exact count also shows that each callback ran once: a second OnDisable would give 32
        // in the first case.
        ASSERT_EQ(added.size(), static_cast<size_t>(c.onDisable + c.onDestroy));
        for (auto& a : added) EXPECT_FALSE(a) << "an added component goes with its object";
        w.Step();  // the added components are freed with the object, not left behind
        EXPECT_EQ(w.world.ComponentCount(), before);
        Take();
    }
}
}  // namespace

namespace {
class Ticker : public Component {
public:
    int updates = 0;
    int starts = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// Destroyed objects and components leave every list, however many go at once and wherever
// they stand: the survivors keep their order and their frame calls.
TEST(Destruction, SurvivorsKeepTheirOrderAndTheirCalls) {
    // Each case builds a fresh world of 1000 objects with two Tickers each, and destroys the
    // objects whose indexes it lists.
    struct Case {
        const char* name;
        std::vector<int> destroyed;  // of 1000 objects, by creation order
    };
    std::vector<int> most;
    for (int i = 0; i < 1000; i += 3) most.push_back(i);
    for (const Case& c : {Case{"the newest", {999, 998}}, Case{"the oldest", {0}}, Case{"one in the middle", {500}},
                          Case{"a third of them", most}}) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        std::vector<Ticker*> tickers;
        for (int i = 0; i < 1000; ++i) {
            GameObject& o = w.Create("o" + std::to_string(i));
            // Position i holds the first Ticker of object i, which is how the indexes in a case
            // find their objects.
            tickers.push_back(&o.AddComponent<Ticker>());
            o.AddComponent<Ticker>();  // a second one, destroyed alone below
        }
        w.Step();
        for (int i : c.destroyed) Destroy(*tickers[i]->gameObject);
        // Object 1 is in none of the four lists, so it lives on and loses just its second Ticker.
        GameObject& kept = *tickers[1]->gameObject;
        Destroy(*kept.Components()[1]);
        w.Step();
        std::vector<std::string> names;
        for (auto& o : w.world.Objects()) names.push_back(o->name);
        std::vector<std::string> expected;
        std::vector<Ticker*> survivors;
        for (int i = 0; i < 1000; ++i)
            if (std::find(c.destroyed.begin(), c.destroyed.end(), i) == c.destroyed.end()) {
                expected.push_back("o" + std::to_string(i));
                survivors.push_back(tickers[i]);
            }
        EXPECT_EQ(names, expected);
        const bool keptLives = kept.IsAlive();
        // Two Tickers for each survivor, less the one destroyed alone: without the two newest, 998
        // survivors give 1996 - 1 = 1995.
        EXPECT_EQ(w.world.ComponentCount(), 2 * survivors.size() - (keptLives ? 1 : 0));
        if (keptLives) {
            EXPECT_EQ(kept.GetComponents<Ticker>().size(), 1u);
        }
        auto found = w.world.FindObjectsOfType<Ticker>();
        EXPECT_EQ(found.size(), w.world.ComponentCount());
        // Clears the earlier frame's count, so the 3 below stands for the frames after the
        // destruction alone.
        for (Ticker* t : survivors) t->updates = 0;
        w.Step(3);
        for (Ticker* t : survivors) ASSERT_EQ(t->updates, 3);
        EXPECT_TRUE(found.empty() || found.front() == survivors.front());
    }
}

// The frame passes read each component's state from a table whose places are
// given again once the destroyed are freed: the components made after a sweep
// run, wait or stay disabled by their own state, and those made before keep theirs.
TEST(Destruction, ComponentsMadeAfterASweepRunByTheirOwnState) {
    TestWorld w;
    std::vector<Ticker*> old;
    for (int i = 0; i < 1000; ++i) old.push_back(&w.Create("old" + std::to_string(i)).AddComponent<Ticker>());
    Ticker& paused = *old[1];    // started, then disabled
    Ticker& waiting = *old[3];   // disabled before its first frame: waits to start
    waiting.SetEnabled(false);
    w.Step();
    paused.SetEnabled(false);
    // Leaves 300 of the 1000. Objects 1 and 3 lie outside the range, so the references paused and
    // waiting stay good.
    for (int i = 100; i < 800; ++i) Destroy(*old[i]->gameObject);  // enough for a sweep
    w.Step();
    ASSERT_EQ(w.world.ComponentCount(), 300u);

    std::vector<Ticker*> running, disabled;
    for (int i = 0; i < 700; ++i) {
        Ticker& t = w.Create("new" + std::to_string(i)).AddComponent<Ticker>();
        // As many components are made as were destroyed. The odd ones are disabled before their
        // first frame, so neither Start nor Update may reach them; a state left over from an
        // earlier component would show up here.
        if (i % 2) {
            t.SetEnabled(false);
            disabled.push_back(&t);
        } else {
            running.push_back(&t);
        }
    }
    old.clear();  // the destroyed are freed: take the survivors from the world
    for (auto& o : w.world.Objects())
        if (o->name.starts_with("old")) old.push_back(o->GetComponent<Ticker>());
    ASSERT_EQ(old.size(), 300u);
    for (Ticker* t : old) t->updates = 0;
    w.Step(3);
    for (Ticker* t : running) ASSERT_EQ(t->updates, 3);
    for (Ticker* t : disabled) ASSERT_EQ(t->updates + t->starts, 0);
    for (Ticker* t : old) {
        // The two that were disabled before the sweep must still be so after it, while the other
        // 298 run in each of the three frames.
        const int expected = (t == &paused || t == &waiting) ? 0 : 3;
        ASSERT_EQ(t->updates, expected) << t->gameObject->name;
    }
    EXPECT_EQ(waiting.starts, 0);
    waiting.SetEnabled(true);
    paused.SetEnabled(true);
    // Three different pasts are enabled together: never started and old, started and then paused,
    // never started and new. One frame must give the first and last both Start and Update, and the
    // paused one Update alone.
    disabled.front()->SetEnabled(true);
    w.Step();
    EXPECT_EQ(waiting.starts, 1);
    EXPECT_EQ(waiting.updates, 1);
    EXPECT_EQ(paused.starts, 1) << "started once, before it was paused";
    EXPECT_EQ(paused.updates, 1);
    EXPECT_EQ(disabled.front()->starts, 1);
    EXPECT_EQ(disabled.front()->updates, 1);
}
}  // namespace
