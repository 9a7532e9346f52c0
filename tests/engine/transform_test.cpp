/*
 * Builds small object hierarchies in a fresh TestWorld and compares the engine's transforms with
 * poses worked out by hand or from the local poses alone. The first tests fix the axis and angle
 * conventions and what reparenting keeps. The middle ones compare version numbers and observer
 * calls to show how far a change travels, and a long sequence of edits checks the kept world poses
 * against a recursive recomputation. The rest cover child lookup, the refusal of a parent cycle,
 * rotation helpers, scalar math and seeded random numbers. Within a test, later steps build on the
 * state left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {
// Compares each axis by itself with an absolute tolerance, so a failure names the axis that is off
// and the others are still checked. The default leaves room for sines and cosines that miss 0 or 1
// by a rounding error.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(Transform, EulerAxesFollowTheEngineConvention) {
    struct Case { Vector3 euler; Vector3 forward; Vector3 up; const char* what; };
    // Each row turns about one axis, which pins the sign of each turn separately. Unturned,
    // forward is +z and up is +y; roll 90 leaves forward alone and carries up from +y to -x.
    for (auto c : {Case{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, "yaw 90 turns forward to the right"},
                   Case{{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, "pitch 90 looks down"},
                   Case{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, "roll 90 tips up to the left"},
                   Case{{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, "yaw 180 looks back"}}) {
        TestWorld w;
        auto& o = w.Create("o");
        o.transform.SetEulerAngles(c.euler);
        ExpectNear(o.transform.Forward(), c.forward, c.what);
        ExpectNear(o.transform.Up(), c.up, c.what);
    }
}

TEST(Transform, EulerRoundTripsInZeroTo360) {
    struct Case { Vector3 in; Vector3 out; };
    // Angles come back wrapped into one turn: -10 returns as 350 and 370 as 10. The rows stay away
    // from a pitch of 90, where yaw and roll turn about the same line and many pairs give the same
    // rotation.
    for (auto c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, 0}, {350, 340, 0}},
                   Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 135, 60}, {45, 135, 60}}}) {
        // These are degrees that went through a quaternion and back, so the tolerance is a hundred
        // times the default.
        ExpectNear(Quat::ToEuler(Quat::Euler(c.in)), c.out, "euler round trip", 1e-2f);
    }
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
    TestWorld w;
    auto& parent = w.Create("p");
    auto& child = w.Create("c");
    parent.transform.SetPosition({10, 0, 0});
    parent.transform.SetEulerAngles({0, 90, 0});
    child.transform.SetPosition({10, 0, 5});
    // Without a second argument the world pose stays and the local one is recomputed. The child is
    // (0, 0, 5) from its parent in world axes; the parent's yaw of 90 turns its own +x to world
    // -z, so that offset reads (-5, 0, 0) in its frame.
    child.transform.SetParent(&parent.transform);
    ExpectNear(child.transform.Position(), {10, 0, 5}, "world position kept");
    ExpectNear(child.transform.LocalPosition(), {-5, 0, 0}, "local position in the parent's frame");
    // The local offset is untouched by this, so the child shifts by the same -10 in x: from (10,
    // 0, 5) to (0, 0, 5).
    parent.transform.SetPosition({0, 0, 0});
    ExpectNear(child.transform.Position(), {0, 0, 5}, "moves with its parent");
    // The parent is at the origin by now, so the result shows its rotation alone: local forward
    // comes out as world +x.
    ExpectNear(parent.transform.TransformPoint({0, 0, 1}), {1, 0, 0}, "point through the parent");
    ExpectNear(parent.transform.InverseTransformPoint({1, 0, 0}), {0, 0, 1}, "and back");
    // Passing false keeps the local numbers instead, and the world pose is what jumps. With no
    // parent left, (-5, 0, 0) is read as a world position.
    child.transform.SetParent(nullptr, false);
    ExpectNear(child.transform.Position(), {-5, 0, 0}, "local pose kept when asked");
}

// Hears each change it is told of, and counts them.
struct CountingObserver final : TransformObserver {
    // Names in the order of the calls. A transform told twice appears twice, so comparing the
    // whole list also catches repeats and a wrong order.
    std::vector<std::string> heard;
    void TransformChanged(Transform& t) override { heard.push_back(t.gameObject->name); }
};

TEST(Transform, ChangesReachTheSubtreeAndWatchersBelow) {
    TestWorld w;
    auto& root = w.Create("root");
    auto& limb = w.Create("limb", &root.transform);
    auto& hand = w.Create("hand", &limb.transform);
    auto& watched = w.Create("watched", &root.transform);
    auto& other = w.Create("other");
    CountingObserver observer;
    watched.transform.SetObserver(&observer);

    // Takes the versions by value, so a later call can be compared with an earlier one. The order
    // has to match the columns of Case::moved, because the two are paired by index.
    auto before = [&] { return std::vector<uint64_t>{root.transform.Version(), limb.transform.Version(),
                                                      hand.transform.Version(), watched.transform.Version()}; };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<bool> moved;  // root, limb, hand, watched
        // The names expected from this row's change alone, since the list is emptied before each
        // row.
        std::vector<std::string> heard;
    };
    // The rows run in order on one hierarchy, each starting where the last ended. The fourth row
    // is silent because the third left a change unacknowledged. Later rows that expect silence
    // acknowledge first, so that the silence means the change did not arrive and not that an older
    // one is still pending.
    std::vector<Case> cases = {
        {"the same value is no change", [&] { root.transform.SetLocalPosition(root.transform.LocalPosition()); },
         {false, false, false, false}, {}},
        {"a limb's change stays in its branch", [&] { limb.transform.SetLocalEulerAngles({10, 0, 0}); },
         {false, true, true, false}, {}},
        {"the root's change reaches every transform below", [&] { root.transform.SetPosition({1, 0, 0}); },
         {true, true, true, true}, {"watched"}},
        {"heard once until acknowledged", [&] { root.transform.SetPosition({2, 0, 0}); },
         {true, true, true, true}, {}},
        {"acknowledged: heard again", [&] { watched.transform.Acknowledge(); root.transform.SetLocalScale({2, 2, 2}); },
         {true, true, true, true}, {"watched"}},
        {"moved under another parent", [&] { watched.transform.Acknowledge(); watched.transform.SetParent(&other.transform); },
         {false, false, false, true}, {"watched"}},
        {"its old parent's moves no longer reach it",
         [&] { watched.transform.Acknowledge(); root.transform.SetPosition({3, 0, 0}); },
         {true, true, true, false}, {}},
        {"its new parent's do", [&] { other.transform.SetPosition({0, 5, 0}); }, {false, false, false, true},
         {"watched"}},
    };
    for (const Case& c : cases) {
        auto was = before();
        // Empties the test's own list only. Whether the watched transform still waits for an
        // acknowledgement is kept apart from it and carries over to the next row.
        observer.heard.clear();
        c.change();
        auto now = before();
        // A version is tested for being different, not for how far it moved, so a change that
        // raises it more than once still passes.
        for (size_t i = 0; i < was.size(); ++i)
            EXPECT_EQ(now[i] != was[i], c.moved[i]) << c.what << ": transform " << i;
        EXPECT_EQ(observer.heard, c.heard) << c.what;
    }
    // A watched transform taken off the watch list is not told of later moves.
    watched.transform.Acknowledge();
    // The change from the last row was acknowledged just before, so the silence below comes from
    // the removal and not from a notice still pending.
    watched.transform.SetObserver(nullptr);
    observer.heard.clear();
    other.transform.SetPosition({0, 6, 0});
    EXPECT_TRUE(observer.heard.empty());
}

TEST(Transform, AChangeReachesEveryWatchedBranchPastTheUnwatchedOnes) {
    // A watched root whose watched transforms sit behind unwatched siblings and deeper down.
    TestWorld w;
    auto& root = w.Create("root");
    w.Create("limb", &root.transform);
    auto& arm = w.Create("arm", &root.transform);
    w.Create("leg", &root.transform);
    auto& hand = w.Create("hand", &arm.transform);
    auto& finger = w.Create("finger", &hand.transform);
    auto& gun = w.Create("gun", &root.transform);
    CountingObserver observer;
    // The finger is reached through two unwatched transforms, arm and hand, and the gun comes
    // after three siblings that are not watched themselves. A walk that stopped at the first
    // unwatched transform would miss both.
    for (GameObject* o : {&root, &finger, &gun}) o->transform.SetObserver(&observer);
    root.transform.SetPosition({1, 0, 0});
    // The exact list also fixes the order: the parent first, then the arm's branch before the gun,
    // which was created after it.
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"root", "finger", "gun"}));
    for (GameObject* o : {&root, &finger, &gun}) o->transform.Acknowledge();
    observer.heard.clear();
    // With the root off the list, the finger still has to hear the arm move through the unwatched
    // hand. The gun is the arm's sibling, not below it, so it stays silent.
    root.transform.SetObserver(nullptr);
    arm.transform.SetPosition({0, 1, 0});
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"finger"}));
}

// The world pose worked out from the local poses alone, the long way round.
struct WorldPose {
    glm::mat4 matrix;
    Quaternion rotation;
    Vector3 scale;
};
// Recurses up to the root and multiplies on the way back, reading local values and never the kept
// world ones, so a stale kept pose cannot hide in the expected result. Rotation and scale are
// carried beside the matrix because a turned, uneven scale shears it, and they could then not be
// read back from it exactly.
WorldPose ChainOf(const Transform& t) {
    glm::mat4 local = glm::mat4_cast(t.LocalRotation());
    // glm stores matrices by column, so scaling column i by the scale of axis i gives rotation
    // times scale: a point is scaled first, then turned. The position goes into the fourth column.
    local[0] *= t.LocalScale().x;
    local[1] *= t.LocalScale().y;
    local[2] *= t.LocalScale().z;
    local[3] = glm::vec4(t.LocalPosition(), 1.0f);
    if (!t.Parent()) return {local, t.LocalRotation(), t.LocalScale()};
    WorldPose up = ChainOf(*t.Parent());
    // The parent stands on the left, so a point passes through the child's pose first and then its
    // parent's. Swapping the factors would turn the child's offset by the wrong rotation.
    return {up.matrix * local, up.rotation * t.LocalRotation(), up.scale * t.LocalScale()};
}

// Unwatched, and with observers at several places (a transform on a watched branch takes
// its version from the changes it heard pass, not from the chain): the same numbers each time.
TEST(Transform, KeptWorldPoseFollowsEveryChangeUpTheChain) {
    struct Watch {
        const char* what;
        std::vector<std::string> names;
    };
    // The whole sequence is repeated in a new world for each choice: nobody, the end of the chain,
    // its middle together with a separate root, and its top together with its end.
    for (const Watch& watch : {Watch{"nothing watched", {}}, Watch{"the hand watched", {"hand"}},
                               Watch{"the body and the other root watched", {"body", "other"}},
                               Watch{"the city root and the hand watched", {"city", "hand"}}}) {
        SCOPED_TRACE(watch.what);
        TestWorld w;
        auto& city = w.Create("city");
        auto& walker = w.Create("walker", &city.transform);
        auto& body = w.Create("body", &walker.transform);
        auto& hand = w.Create("hand", &body.transform);
        auto& other = w.Create("other");
        // The other root is moved and turned beforehand, so putting the body under it later
        // changes position and rotation alike.
        other.transform.SetPositionAndRotation({-4, 1, 2}, Quat::Euler({0, 30, 0}));
        body.transform.SetLocalPosition({0, 1, 0.25f});
        hand.transform.SetLocalPosition({0.3f, -0.2f, 0});
        std::vector<Transform*> all = {&city.transform, &walker.transform, &body.transform, &hand.transform,
                                       &other.transform};
        CountingObserver observer;
        for (Transform* t : all)
            if (std::find(watch.names.begin(), watch.names.end(), t->gameObject->name) != watch.names.end())
                t->SetObserver(&observer);
        struct Case {
            const char* what;
            std::function<void()> change;
        };
        // Each row starts from the hierarchy the previous one left. The first changes nothing: it
        // checks the setup and makes the transforms work out poses that the following rows must
        // then outdate.
        std::vector<Case> cases = {
            {"first read", [] {}},
            {"the walker steps and turns",
             [&] { walker.transform.SetPositionAndRotation({3, 0, 7}, Quat::Euler({0, 47, 0})); }},
            {"the city root moves", [&] { city.transform.SetPosition({100, 2, -50}); }},
            {"the city root turns", [&] { city.transform.SetEulerAngles({0, 12, 0}); }},
            {"the body is scaled", [&] { body.transform.SetLocalScale({1.1f, 0.9f, 1.1f}); }},
            {"the hand bends", [&] { hand.transform.SetLocalEulerAngles({40, 0, 10}); }},
            {"the body moves under another parent", [&] { body.transform.SetParent(&other.transform); }},
            {"its old parent's moves no longer reach it", [&] { walker.transform.SetPosition({9, 9, 9}); }},
            {"its new parent's do", [&] { other.transform.SetPosition({5, 5, 5}); }},
            {"taken off to the root, local pose kept", [&] { body.transform.SetParent(nullptr, false); }},
            {"set in world space under a turned parent", [&] {
                 // The hand goes under the walker with its local pose kept, and then gets world
                 // values. The setters have to convert these through the walker and the city,
                 // which are both turned, before they can be stored locally.
                 hand.transform.SetParent(&walker.transform, false);
                 hand.transform.SetPosition({1, 2, 3});
                 hand.transform.SetRotation(Quat::Euler({0, 90, 0}));
             }},
            {"the walker steps again", [&] { walker.transform.SetPosition({4, 0, 8}); }},
            {"the city moves, then the walker comes under watch", [&] {
                 // No pose is read between the two calls, so the walker comes under watch while
                 // what was kept at the last read is already out of date.
                 city.transform.SetPosition({50, 0, 0});
                 walker.transform.SetObserver(&observer);
             }},
            {"the city moves under the watched walker", [&] { city.transform.SetPosition({60, 0, 0}); }},
            {"the walker leaves the watch, then the city turns", [&] {
                 // The reverse order: the watch ends first, so the walker and the hand below it
                 // have to notice the city's turn without it.
                 walker.transform.SetObserver(nullptr);
                 city.transform.SetEulerAngles({0, 80, 0});
             }},
        };
        for (const Case& c : cases) {
            c.change();
            // Read twice: the second read comes from what the first one kept.
            for (int read = 0; read < 2; ++read)
                for (const Transform* t : all) {
                    const WorldPose want = ChainOf(*t);
                    const std::string at = std::string(c.what) + ": " + t->gameObject->name;
                    // Exact equality, not a tolerance: a kept value must have the same bits as a
                    // fresh computation, so even a tiny leftover from an earlier pose fails. It
                    // also means that a change to the order of multiplication in ChainOf or in the
                    // engine can break these checks through rounding alone.
                    EXPECT_EQ(t->LocalToWorldMatrix(), want.matrix) << at;
                    EXPECT_EQ(t->WorldToLocalMatrix(), glm::inverse(want.matrix)) << at;
                    EXPECT_EQ(t->Rotation(), want.rotation) << at;
                    EXPECT_EQ(t->LossyScale(), want.scale) << at;
                    // The expected position is the parent's matrix applied to the local position,
                    // with w at 1 so that the translation counts. A root has no parent matrix, and
                    // its local position is compared directly.
                    EXPECT_EQ(t->Position(), t->Parent() ? Vector3(ChainOf(*t->Parent()).matrix *
                                                                   glm::vec4(t->LocalPosition(), 1.0f))
                                                         : t->LocalPosition())
                        << at;
                }
        }
    }
}

TEST(Transform, ChildrenByIndexAndName) {
    TestWorld w;
    auto& root = w.Create("root");
    auto& a = w.Create("a", &root.transform);
    auto& b = w.Create("b", &root.transform);
    w.Create("deep", &b.transform);
    // Direct children alone are counted; "deep" sits one level further down.
    EXPECT_EQ(root.transform.ChildCount(), 2);
    EXPECT_EQ(root.transform.GetChild(0), &a.transform);
    // Moving b to the front pushes a from index 0 to 1.
    b.transform.SetSiblingIndex(0);
    EXPECT_EQ(root.transform.GetChild(0), &b.transform);
    EXPECT_EQ(a.transform.GetSiblingIndex(), 1);
    // A slash steps down one level. "deep" exists under b, so the same name looked up under a has
    // to give null.
    ASSERT_NE(root.transform.Find("b/deep"), nullptr);
    EXPECT_EQ(root.transform.Find("a/deep"), nullptr);
    // An index past the end returns null and leaves a message in the log instead of failing.
    EXPECT_EQ(root.transform.GetChild(5), nullptr);
    EXPECT_TRUE(w.log.ContainsFragment("has no child 5"));
}

TEST(Transform, CannotParentUnderOwnChild) {
    TestWorld w;
    auto& a = w.Create("a");
    auto& b = w.Create("b", &a.transform);
    // The call is refused and a stays a root. If it were accepted, a and b would be each other's
    // parent, and a walk up the chain such as ChainOf would never end.
    a.transform.SetParent(&b.transform);
    EXPECT_EQ(a.transform.Parent(), nullptr);
    EXPECT_TRUE(w.log.ContainsFragment("cannot become a child of its own child"));
}

TEST(Transform, LookAtRotateAndRotateAround) {
    TestWorld w;
    auto& o = w.Create("o");
    o.transform.LookAt({5, 0, 0});
    ExpectNear(o.transform.Forward(), {1, 0, 0}, "look at +x");
    // Turning +x by another 90 about up gives -z, the direction that a yaw of 180 from +z also
    // reaches.
    o.transform.Rotate(Vec3::up, 90, Space::World);
    ExpectNear(o.transform.Forward(), {0, 0, -1}, "then 90 more about world up");
    o.transform.SetPosition({1, 0, 0});
    // The position itself is swung about the pivot: (1, 0, 0) goes to (0, 0, -1), the same sense
    // as a positive yaw.
    o.transform.RotateAround(Vector3(0), Vec3::up, 90);
    ExpectNear(o.transform.Position(), {0, 0, -1}, "rotate around the origin");
}

TEST(Math, ScalarHelpers) {
    // The signed short way round: from 350 to 10 is 20 through zero, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // Moves along that short way, so it climbs from 350 to 355 rather than falling towards 10.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // One unit is left and the step is 3, so it stops on the target instead of overshooting to 12.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10) << "lerp clamps t";
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1);
    EXPECT_FLOAT_EQ(Vec3::Angle({1, 0, 0}, {0, 0, 1}), 90);
    EXPECT_FLOAT_EQ(Vec3::SignedAngle({0, 0, 1}, {1, 0, 0}, Vec3::up), 90) << "right of forward is positive";
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0}, "move towards");
    // Dividing by a length of zero would give NaN; the zero vector is expected back instead.
    ExpectNear(Vec3::Normalized({0, 0, 0}), {0, 0, 0}, "zero stays zero");
}

TEST(Math, RandomIsSeededAndInRange) {
    // Random is called statically, so the seed reaches it through the world built here. Two runs
    // with seed 7 can agree because each new world restarts the sequence.
    auto draw = [](uint32_t seed) {
        TestWorld w(1.0f / 60.0f, seed);
        std::vector<float> v;
        for (int i = 0; i < 100; ++i) v.push_back(Random::Range(-2.0f, 3.0f));
        return v;
    };
    EXPECT_EQ(draw(7), draw(7)) << "the same seed gives the same run";
    EXPECT_NE(draw(7), draw(8));
    for (float f : draw(9)) {
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
    }
    TestWorld w;
    for (int i = 0; i < 1000; ++i) {
        // With integers the upper bound is left out, so the results are 0, 1 and 2. The float
        // overload above is allowed to return its maximum.
        int n = Random::Range(0, 3);
        EXPECT_TRUE(n >= 0 && n < 3) << "the integer maximum is excluded";
        EXPECT_LE(Vec3::Magnitude(Random::InsideUnitSphere()), 1.0f);
    }
}
}  // namespace
