// Bodies long at rest are set aside from the simulation's work; whatever
// reaches them afterwards finds them as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/physics/PhysicsScene.h"

using namespace physics_test;

namespace {
using Journal = std::vector<std::string>;
constexpr int kLongRest = 500;  // 10 s: asleep for long

// A crate asleep on the ground for long, each side listening.
struct Resting {
    TestWorld w{kStep};
    Journal journal;
    GameObject* ground = nullptr;
    GameObject* crate = nullptr;
    Rigidbody* rb = nullptr;

    Resting() {
        // The slab is 1 thick and centred at -0.5, so its top lies at y = 0 and a crate centred at
        // 0.5 just rests on it.
        ground = &Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {40, 1, 40}, .tag = "Ground"});
        Listen(*ground, journal, "ground");
        crate = &Box(w, "Crate", {.position = {0, 0.5f, 0}, .tag = "Crate"});
        rb = &Body(*crate, 10);
        Listen(*crate, journal, "crate");
        w.Step(kLongRest);
    }
    // Matches a whole line, so a line that only contains the text does not count.
    bool Heard(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
};

// A tall post like the city's young trees: standing, asleep from the start.
Rigidbody& Post(TestWorld& w) {
    GameObject& o = w.Create("Post");
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = 60;
    rb.angularDrag = 0.5f;
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {0.5f, 3.4f, 0.5f};
    // Half the height of 3.4, which puts the foot of the box at the object's origin: a post
    // standing on the ground has its origin at y = 0.
    box.center = {0, 1.7f, 0};
    rb.Sleep();
    return rb;
}
}  // namespace

TEST(Rest, ALongRestingBodyAnswersWhateverReachesIt) {
    struct Case {
        const char* how;
        std::function<void(Resting&)> reach;
        int steps;
    };
    // Each way must carry the crate past x = 0.3. The push and the set velocity give 3 units/s for
    // 10 steps of 0.02 s, 0.6 units at most, which leaves room for friction.
    Case cases[] = {
        {"a ball rolls into it",
         [](Resting& r) {
             GameObject& ball = Sphere(r.w, "Ball", {.position = {-3, 0.5f, 0}, .size = {1, 1, 1}});
             Body(ball, 10).velocity = {8, 0, 0};
         },
         40},
        {"a kinematic box walks into it",
         [](Resting& r) {
             GameObject& mover = Box(r.w, "Mover", {.position = {-2, 0.5f, 0}});
             mover.AddComponent<Rigidbody>().isKinematic = true;
             // Twenty moves of 0.1 bring the box from x = -2 to 0, where the crate stood, so the
             // crate has to give way.
             for (int i = 0; i < 20; ++i) {
                 mover.transform.SetPosition(mover.transform.Position() + Vector3(0.1f, 0, 0));
                 r.w.Step();
             }
         },
         10},
        {"a push", [](Resting& r) { r.rb->AddForce({3, 0, 0}, ForceMode::VelocityChange); }, 10},
        {"a velocity set by hand", [](Resting& r) { r.rb->velocity = {3, 0, 0}; }, 10},
        {"a placement by hand", [](Resting& r) { r.crate->transform.SetPosition({0.5f, 3, 0}); }, 10},
        {"a move", [](Resting& r) { r.rb->MovePosition({0.5f, 0.5f, 0}); }, 10},
    };
    for (const Case& c : cases) {
        // A new world for each case, since a crate once woken would no longer be a long-resting
        // one.
        Resting r;
        ASSERT_TRUE(r.rb->IsSleeping()) << c.how;
        c.reach(r);
        r.w.Step(c.steps);
        EXPECT_GT(r.crate->transform.Position().x, 0.3f) << c.how;
        // Ten steps are 0.2 s, too short to fall far, so the crate placed at y = 3 is still looked
        // for near 3.
        EXPECT_NEAR(r.crate->transform.Position().y, c.how == std::string("a placement by hand") ? 3 : 0.5f, 0.6f)
            << c.how;
    }
}

TEST(Rest, ItsContactsHoldWithoutStayOrExitAndGoOnWhenWoken) {
    Resting r;
    // Drops what was heard while the crate landed and settled, so the journal holds only what
    // comes after the rest.
    r.journal.clear();
    r.w.Step(100);
    // The message is built only when the check fails, and the journal then has a first line to
    // read.
    EXPECT_TRUE(r.journal.empty()) << "set aside: no Stay, no Exit; first heard " << r.journal.front();
    r.rb->WakeUp();
    r.w.Step(3);
    EXPECT_FALSE(r.Heard("ground CollisionEnter Crate Crate")) << "the same contact";
    EXPECT_TRUE(r.Heard("ground CollisionStay Crate Crate")) << "goes on once woken";
    EXPECT_FALSE(r.Heard("ground CollisionExit Crate Crate"));
}

TEST(Rest, SwitchingItOffEndsItsContact) {
    Resting r;
    r.journal.clear();
    r.crate->GetComponent<BoxCollider>()->SetEnabled(false);
    r.w.Step();
    // Comparing the whole journal also rules out a second Exit or a line from the crate's side.
    EXPECT_EQ(r.journal, (Journal{"ground CollisionExit Crate Crate"}));
}

TEST(Rest, QueriesStillFindIt) {
    Resting r;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vec3::down, hit));
    EXPECT_EQ(hit.collider->gameObject, r.crate);
    // From y = 5 down to the crate's top at y = 1; a ray that missed the crate would go on to the
    // ground at 5.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    // The sphere spans y = 0.9 to 1.5: it dips into the crate's top and stays clear of the ground,
    // so one collider is the full answer.
    auto touching = Physics::OverlapSphere({0, 1.2f, 0}, 0.3f);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0]->gameObject, r.crate);
}

// A post knocked after a long rest falls as one knocked at once does.
TEST(Rest, APostKnockedAfterALongRestFallsAsAFreshOne) {
    auto tiltAfterKnock = [](int restSteps) {
        TestWorld w{kStep};
        Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {40, 1, 40}});
        Rigidbody& post = Post(w);
        w.Step(restSteps);
        GameObject& ball = Sphere(w, "Ball", {.position = {-3, 2.5f, 0}, .size = {0.6f, 0.6f, 0.6f}});
        // At y = 2.5 the ball strikes above the post's middle at 1.7, which tips it over rather
        // than sliding it away.
        Body(ball, 30, false).velocity = {12, 0, 0};
        w.Step(75);
        EXPECT_NEAR(post.transform().Position().y, 0, 0.3f) << "still on the ground";
        return Quat::Angle(post.transform().Rotation(), Quat::identity);
    };
    float fresh = tiltAfterKnock(5), rested = tiltAfterKnock(kLongRest);
    // Without this, two posts that never moved would pass the comparison below.
    EXPECT_GT(fresh, 45.0f) << "knocked over";
    EXPECT_NEAR(rested, fresh, 5.0f);
}
