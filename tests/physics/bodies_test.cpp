/*
 * Checks how rigid bodies move: gravity, force modes, drag, frozen axes, sleep, kinematic motion,
 * and colliders placed off the body's origin. The tests build a small scene with the physics_test
 * helpers, change a body, step the world in frames of 0.02 s and compare the result with a value
 * worked out by hand. Forces wait for the next step, whereas a velocity or drag written to the
 * body is simply there when that step runs. One step is one physics step, so 50 of them make a
 * second.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsScene.h"

using namespace physics_test;

TEST(Bodies, FallUnderGravityUnlessSwitchedOff) {
    struct Case { bool gravity; float y; };
    // After one second the fall is 0.5 * 9.81 = 4.905 m, so y should be near 5.095. Moving in
    // steps of 0.02 s shifts that by about 0.5 * 9.81 * 0.02 = 0.1 m, which the tolerance of 0.15
    // covers.
    for (auto [gravity, y] : {Case{true, 10 - 0.5f * 9.81f}, {false, 10}}) {
        TestWorld w{kStep};
        GameObject& ball = Sphere(w, "Ball", {.position = {0, 10, 0}});
        auto& rb = Body(ball, 1, gravity);
        rb.angularDrag = 0;
        w.Step(50);  // one second
        EXPECT_NEAR(ball.transform.Position().y, y, 0.15f) << "gravity " << gravity;
        EXPECT_NEAR(rb.velocity.y, gravity ? -9.81f : 0, 1e-3f);
    }
}

TEST(Bodies, ForceModesChangeTheVelocityAtTheNextStep) {
    struct Case { ForceMode mode; float vx; };
    // Mass 2, a push of 10 along x, one step of 0.02 s.
    for (auto [mode, vx] : {Case{ForceMode::Force, 0.1f}, {ForceMode::Acceleration, 0.2f}, {ForceMode::Impulse, 5.0f},
                            {ForceMode::VelocityChange, 10.0f}}) {
        TestWorld w{kStep};
        auto& rb = Body(Sphere(w, "Ball", {}), 2, false);
        rb.AddForce({10, 0, 0}, mode);
        EXPECT_EQ(rb.velocity.x, 0) << "waits for the step";
        w.Step();
        EXPECT_NEAR(rb.velocity.x, vx, 1e-4f) << "mode " << static_cast<int>(mode);
        w.Step();
        EXPECT_NEAR(rb.velocity.x, vx, 1e-4f) << "once, not every step";
    }
}

TEST(Bodies, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    TestWorld w{kStep};
    GameObject& lift = Box(w, "Lift", {.position = {0, 1, 0}});
    auto& rb = Body(lift, 1);
    rb.isKinematic = true;
    for (ForceMode mode : {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse, ForceMode::VelocityChange}) {
        rb.AddForce({0, 100, 0}, mode);
        rb.AddTorque({0, 100, 0}, mode);
    }
    rb.AddExplosionForce(1000, {0, 0, 0}, 10);
    w.Step(10);
    EXPECT_EQ(lift.transform.Position(), Vector3(0, 1, 0)) << "no gravity, no forces";
    lift.transform.SetPosition({3, 1, 0});
    w.Step();
    EXPECT_EQ(rb.position(), Vector3(3, 1, 0));
    // A kinematic body can be moved from either side: a transform set by hand reaches the body,
    // and MovePosition on the body reaches the transform, here after one step.
    rb.MovePosition({4, 1, 0});
    w.Step();
    EXPECT_EQ(lift.transform.Position(), Vector3(4, 1, 0));
}

TEST(Bodies, AKinematicBodyPushesDynamicOnes) {
    TestWorld w{kStep};
    GameObject& pusher = Box(w, "Pusher", {.position = {-2, 0, 0}});
    Body(pusher).isKinematic = true;
    GameObject& crate = Box(w, "Crate", {.position = {0, 0, 0}});
    Body(crate, 1, false);
    // The pusher travels 30 * 0.1 = 3 m, from x = -2 to 1, so its leading face ends at 1.5. A
    // crate that was pushed along has its centre near 2; one that was passed through would still
    // be at 0.
    for (int i = 0; i < 30; ++i) {
        pusher.transform.Translate({0.1f, 0, 0}, Space::World);
        w.Step();
    }
    EXPECT_GT(crate.transform.Position().x, 1.5f);
}

TEST(Bodies, AnExplosionPushesAwayFromItsCentre) {
    TestWorld w{kStep};
    struct Placed { Vector3 at; Rigidbody* rb; };
    std::vector<Placed> bodies;
    for (Vector3 at : {Vector3(3, 0, 0), Vector3(0, 0, -3), Vector3(-6, 0, 0), Vector3(0, 0, 20)}) {
        GameObject& o = Sphere(w, "Ball", {.position = at});
        bodies.push_back({at, &Body(o, 1, false)});
    }
    for (auto& b : bodies) b.rb->AddExplosionForce(10, Vec3::zero, 10, 0, ForceMode::Impulse);
    w.Step();
    // Full force falls off linearly to nothing at the radius.
    EXPECT_NEAR(bodies[0].rb->velocity.x, 7, 1e-3f);
    EXPECT_NEAR(bodies[1].rb->velocity.z, -7, 1e-3f);
    EXPECT_NEAR(bodies[2].rb->velocity.x, -4, 1e-3f);
    EXPECT_EQ(bodies[3].rb->velocity, Vec3::zero) << "beyond the radius";
    for (auto& b : bodies) EXPECT_NEAR(b.rb->velocity.y, 0, 1e-4f);

    // The upwards modifier lifts: the push comes from below the centre.
    GameObject& o = Sphere(w, "Lifted", {.position = {3, 0, 0}});
    auto& rb = Body(o, 1, false);
    rb.AddExplosionForce(10, Vec3::zero, 10, 3, ForceMode::Impulse);
    w.Step();
    EXPECT_GT(rb.velocity.y, 0);
    EXPECT_NEAR(rb.velocity.x, rb.velocity.y, 1e-3f) << "from (0,-3,0) to (3,0,0): 45 degrees";
}

TEST(Bodies, DragHaltsAndReleasesACar) {
    TestWorld w{kStep};
    GameObject& car = Box(w, "Car", {.size = {2, 1, 4}});
    auto& rb = Body(car, 1000, false);
    rb.velocity = {0, 0, 20};
    // Each step divides the velocity by 1 + drag * step = 1 + 100 * 0.02 = 3, so ten steps leave
    // 20 / 59049, about 0.0003 m/s. Dividing keeps the sign, so even a strong drag never turns the
    // car back.
    rb.drag = 100;
    w.Step(10);
    EXPECT_LT(glm::length(rb.velocity), 20 * std::pow(1 / 3.0f, 10) + 1e-4f) << "each step keeps a third";
    rb.drag = 0.01f;
    rb.velocity = {0, 0, 20};
    w.Step(50);
    // With a drag of 0.01 the divisor is 1.0002 a step, which after 50 steps still leaves about
    // 19.8 of the 20 m/s.
    EXPECT_NEAR(rb.velocity.z, 20 * std::pow(1 / (1 + 0.01f * kStep), 50), 1e-3f);
}

TEST(Bodies, ConstraintsFreezeAxesUntilRemoved) {
    TestWorld w{kStep};
    GameObject& o = Box(w, "Car", {.position = {0, 5, 0}});
    auto& rb = Body(o);
    rb.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    rb.AddForce({3, 0, 0}, ForceMode::VelocityChange);
    rb.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
    w.Step(25);
    EXPECT_NEAR(o.transform.Position().y, 5, 1e-4f) << "frozen height: no fall";
    // Half a second at 3 m/s makes 1.5 m, since only y and the rotation are frozen.
    EXPECT_NEAR(o.transform.Position().x, 1.5f, 1e-3f) << "free along x";
    EXPECT_EQ(rb.angularVelocity, Vec3::zero);
    EXPECT_NEAR(Quat::Angle(o.transform.Rotation(), Quat::identity), 0, 1e-3f);
    rb.constraints = RigidbodyConstraints::None;
    w.Step(25);
    // Another half second of free fall from y = 5 drops the body about 1.2 m, to below 4.
    EXPECT_LT(o.transform.Position().y, 4);
}

TEST(Bodies, SleepHoldsABodyUntilWoken) {
    TestWorld w{kStep};
    GameObject& o = Sphere(w, "Ball", {.position = {0, 10, 0}});
    auto& rb = Body(o);
    // One step comes first, so the body is already falling when it is put to sleep. The height has
    // to hold over the next 20 steps all the same.
    w.Step();
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    w.Step(20);
    EXPECT_TRUE(rb.IsSleeping());
    float y = o.transform.Position().y;
    EXPECT_NEAR(y, 10, 0.01f);
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    w.Step(50);
    EXPECT_LT(o.transform.Position().y, y - 4) << "a second of free fall";
    EXPECT_FALSE(rb.IsSleeping());
}

TEST(Bodies, ARestingBodyFallsAsleepAndAForceWakesIt) {
    TestWorld w{kStep};
    Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {20, 1, 20}});
    GameObject& crate = Box(w, "Crate", {.position = {0, 0.5f, 0}});
    auto& rb = Body(crate);
    ASSERT_TRUE(w.StepUntil([&] { return rb.IsSleeping(); }, 500));
    rb.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    w.Step();
    EXPECT_FALSE(rb.IsSleeping());
    // At 5 m/s one step covers at most 0.1 m; the limit of half that leaves room for friction with
    // the ground.
    EXPECT_GT(crate.transform.Position().z, 0.05f);
}

TEST(Bodies, VelocitySetByHandAndPlacementByHandTakeEffect) {
    TestWorld w{kStep};
    GameObject& o = Sphere(w, "Ball", {});
    auto& rb = Body(o, 1, false);
    rb.velocity = {0, 0, 5};
    w.Step(10);
    EXPECT_NEAR(o.transform.Position().z, 1, 1e-4f);
    o.transform.SetPosition({7, 0, 0});
    w.Step();
    EXPECT_NEAR(o.transform.Position().x, 7, 1e-4f);
    EXPECT_NEAR(o.transform.Position().z, 0.1f, 1e-4f) << "keeps its velocity";
}

TEST(Bodies, ChildCollidersMoveWithTheirBody) {
    TestWorld w{kStep};
    GameObject* car = nullptr;
    w.Build([&] {
        car = &w.Create("Car");
        car->transform.SetPosition({0, 5, 0});
        Body(*car);
        GameObject& hull = w.Create("Hull", &car->transform);
        hull.transform.SetLocalPosition({0, 0, 1});
        hull.AddComponent<BoxCollider>();
    });
    Box(w, "Ground", {.position = {0, -0.5f, 0}, .size = {20, 1, 20}});
    // The collider sits on the child and the rigidbody on the parent, so the collider has to find
    // its body by looking up the hierarchy.
    EXPECT_EQ(car->transform.GetChild(0)->gameObject->GetComponent<Collider>()->attachedRigidbody(),
              car->GetComponent<Rigidbody>());
    w.Step(150);
    EXPECT_NEAR(car->transform.GetChild(0)->Position().y, 0.5f, 0.05f) << "the hull rests on the ground";
}

// A body that cannot turn with one collider off its centre: the collider sits
// where the object's pose puts it, and the body reports the object's pose.
TEST(Bodies, AnUnturningBodyCarriesItsOffsetColliderAsItTurns) {
    TestWorld w{kStep};
    GameObject& o = w.Create("Walker");
    Rigidbody& rb = Body(o, 1, false);
    rb.constraints = RigidbodyConstraints::FreezeRotation;
    auto& box = o.AddComponent<BoxCollider>();
    box.center = {0, 0, 2};
    w.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, Vec3::back, hit));
    // The box reaches from z = 1.5 to 2.5, so a ray from z = 10 meets it after 10 - 2.5 = 7.5 m.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // FreezeRotation keeps contacts and torques from turning the body, but not an explicit
    // MoveRotation. A yaw of 90 degrees carries the box from +z to +x, so the old ray along z now
    // misses and one along x hits at 7.5 m.
    rb.MoveRotation(Quat::Euler({0, 90, 0}));
    w.Step();
    EXPECT_NEAR(Vec3::Distance(rb.position(), Vec3::zero), 0, 1e-4f) << "turned about its object's origin";
    EXPECT_NEAR(Vec3::Distance(o.transform.Position(), Vec3::zero), 0, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, Vec3::back));
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, Vec3::left, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f) << "the collider swung round to +x";
    o.transform.SetPosition({0, 0, -5});  // placed by hand
    w.Step();
    ASSERT_TRUE(Physics::Raycast({10, 0, -5}, Vec3::left, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}
