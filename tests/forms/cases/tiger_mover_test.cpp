// The tiger's creature mover: turning, driving forward only, the hard turn
// that also drives, and a pause that leaves the body alone.
#include <gtest/gtest.h>

#include "forms/animals/BullController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {

// A tiger built from bare parts on flat ground, without the city or the hub, so speeds and angles
// can be checked against exact figures.
struct TigerFixture {
    TestWorld w;
    GameObject* tiger = nullptr;
    BullController* mover = nullptr;
    Rigidbody* body = nullptr;

    TigerFixture() {
        w.Build([&] {
            MakeGround(w, {.side = 300, .layer = Layers::Default});
            tiger = &w.Create("Tiger");
            body = &tiger->AddComponent<Rigidbody>();
            body->mass = 220;
            // Contacts can't topple or spin the body, which leaves turning to the mover.
            body->constraints = RigidbodyConstraints::FreezeRotation;
            auto& capsule = tiger->AddComponent<CapsuleCollider>();
            capsule.radius = 0.45f;
            capsule.height = 2.2f;
            // Direction 2 lays the capsule along Z, the way the tiger faces. With its centre at
            // 0.45 and a radius of 0.45, its underside is level with the object's origin.
            capsule.direction = 2;
            capsule.center = {0, 0.45f, 0};
            // Without friction the ground does not slow the body, so its velocity can be compared
            // closely with the mover's speed.
            capsule.friction = 0;
            mover = &tiger->AddComponent<BullController>();
            mover->speed = 9;
            mover->turnSpeed = 1.2f;
        });
        // Lets the body settle on the ground before a test reads its position or pushes the stick.
        w.StepSeconds(0.3f);
    }
    float heading() const { return tiger->transform.EulerAngles().y; }
    // Leaves out the vertical part, so that gravity and ground contact don't count as running
    // speed.
    Vector3 flatVelocity() const { return {body->velocity.x, 0, body->velocity.z}; }
};

TEST(TigerMover, RunsForwardAtItsSpeed) {
    TigerFixture f;
    EXPECT_EQ(f.mover->_rigidbody.get(), f.body) << "found when initialised";
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    EXPECT_NEAR(f.body->velocity.z, f.mover->speed, 0.05f);
    EXPECT_NEAR(f.body->velocity.x, 0, 0.01f);
    // At 9 units a second a full second would cover about 9; asking for 7 leaves room for getting
    // up to speed.
    EXPECT_GT(f.tiger->transform.Position().z, 7);
}

TEST(TigerMover, TheStickFullyBackAndLeftSpinsItLeftOnTheSpotWithoutBackingUp) {
    TigerFixture f;
    f.w.SetAxis("Horizontal", -1);
    f.w.SetAxis("Vertical", -1);
    Vector3 at = f.tiger->transform.Position();
    f.w.StepSeconds(0.5f);
    // 25 physics steps, each turning x·100·turnSpeed·step and as much again for the pulled-back stick.
    float expected = -2 * 100 * f.mover->turnSpeed * 0.02f * 25;
    // With a turnSpeed of 1.2 the sum comes to -2 * 100 * 1.2 * 0.02 * 25 = -120 degrees. Both
    // sides go through DeltaAngle because the same heading may be read back as 240.
    EXPECT_NEAR(Mathf::DeltaAngle(0, f.heading()), Mathf::DeltaAngle(0, expected), 0.5f);
    EXPECT_NEAR(Vec3::Distance(f.tiger->transform.Position(), at), 0, 0.01f) << "it never drives backward";
}

// The sideways push adds 0.5 to the drive, giving 0.7 * 9 = 6.3 units a second. The dot product
// above 0.9 keeps the motion within about 26 degrees of where the tiger faces, so it circles and
// does not slide sideways.
TEST(TigerMover, AHardSidewaysPushAlsoDrivesItForwardAtHalfInput) {
    TigerFixture f;
    f.w.SetAxis("Horizontal", 0.8f);
    f.w.SetAxis("Vertical", 0.2f);
    f.w.StepSeconds(1);
    // The 0.2 of drive becomes 0.7: the tiger circles at 0.7 of its speed.
    EXPECT_NEAR(Vec3::Magnitude(f.flatVelocity()), 0.7f * f.mover->speed, 0.3f);
    EXPECT_GT(glm::dot(Vec3::Normalized(f.flatVelocity()), f.tiger->transform.Forward()), 0.9f);
}

TEST(TigerMover, APauseLeavesTheBodyAlone) {
    TigerFixture f;
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    Vector3 moving = f.body->velocity;
    Time::SetTimeScale(0);
    f.w.StepSeconds(1);
    EXPECT_EQ(f.body->velocity, moving) << "no physics step runs";
    // Called directly because the stopped clock ran no physics step to reach it. The velocity must
    // come through unchanged even so.
    f.mover->ControlSpeed(f.mover->speed);  // a frame of no time, outside a physics step
    EXPECT_EQ(f.body->velocity, moving);
    // The time scale is set through a static call and not on this test's world, so it is put back
    // for whatever runs next.
    Time::SetTimeScale(1);
}

}  // namespace
