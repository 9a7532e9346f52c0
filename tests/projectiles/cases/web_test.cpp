/*
 * Tests the web in separate stages: the shooter that reads the held input, aims and throws, the
 * receiver that switches the web's collider on later, and the flight that carries a web to its
 * target. WebWorld covers the first stage with a stub template that records the throws, so no real
 * web flies there. The other two stages are built directly in a bare TestWorld. Expected positions
 * are worked out from wall faces and from a 40 m reach.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/projectiles/AnimationEventReciever.h"
#include "combat/projectiles/WebFlight.h"
#include "combat/projectiles/WebThrow.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {
// The player's body at the origin facing +x, its camera looking along +z,
// and the shooter counting the webs it throws and where they face.
struct WebWorld {
    TestWorld test;
    WebThrow* shooter = nullptr;
    Rigidbody* body = nullptr;
    std::vector<std::pair<float, Vector3>> webs;  // time and place of each web

    // The shooter gets its hand, body and camera by hand here, and one step is run so that its
    // start is over before a test holds the input.
    WebWorld() {
        test.Build([&] {
            GameObject& player = test.Create("Robot");
            // A quarter turn away from the camera's heading, so that a throw has something to
            // correct.
            player.transform.SetEulerAngles({0, 90, 0});
            body = &player.AddComponent<Rigidbody>();
            body->useGravity = false;
            GameObject& hand = test.Create("WebThrowPoint", &player.transform);
            hand.transform.SetLocalPosition({0.3f, 1.4f, 0.2f});
            GameObject& eye = test.Create("Camera");
            eye.transform.SetPosition({0, 1.6f, -3});
            Camera& camera = eye.AddComponent<Camera>();

            shooter = &player.AddComponent<WebThrow>();
            shooter->webThrowPoint = &hand;
            shooter->playerBody = body;
            shooter->camera = &camera;
            // The lambda keeps a pointer to this WebWorld, so the object must not be copied or
            // moved while the shooter can still throw.
            shooter->webTemplate = {"Web", [this]() -> GameObject& {
                                        GameObject& web = GameObject::Create("Web");
                                        webs.emplace_back(Time::time(), web.transform.Position());
                                        return web;
                                    }};
        });
        test.Step();
    }
};
}  // namespace

TEST(WebShooter, HoldingThrowsAtOnceThenOnceASecond) {
    WebWorld w;
    // Gravity is off, so this speed would otherwise last and the later check shows that the throws
    // removed it.
    w.body->velocity = {3, 0, 0};
    const float start = Time::time();
    w.test.Hold("web", 2.5f);
    // Throws fall at about 0, 1 and 2 s; the fourth would be due at 3 s, after the input is
    // released.
    ASSERT_EQ(w.webs.size(), 3u);
    for (size_t i = 0; i < w.webs.size(); ++i)
        EXPECT_NEAR(w.webs[i].first - start, static_cast<float>(i), 0.07f) << "web " << i;  // to a frame or so
    EXPECT_TRUE(w.shooter->isActive);
    EXPECT_LT(Vec3::Magnitude(w.body->velocity), 0.01f) << "each throw stops the player";
    EXPECT_TRUE(w.test.log.Contains("Input trigger................."));
}

TEST(WebShooter, AimsAtWhatTheCameraSeesOrAtItsReach) {
    // With nothing in the way the aim ends at z = 37.3. With the wall it ends at 11.75, the near
    // face of a box centred on 12 and half a metre deep.
    struct Case { bool wall; float z; };
    // The aim ray starts on the camera's near plane, 0.3 m before it.
    for (auto [wall, z] : {Case{false, -3 + 0.3f + 40}, Case{true, 12 - 0.25f}}) {
        WebWorld w;
        if (wall)
            w.test.Build([&] {
                GameObject& o = w.test.Create("Wall");
                o.transform.SetPosition({0, 1.6f, 12});
                o.AddComponent<BoxCollider>().size = {10, 10, 0.5f};
            });
        w.test.Hold("web", 0.1f);
        EXPECT_NEAR(w.shooter->point.z, z, 0.05f) << (wall ? "the wall" : "nothing within 40 m");
        EXPECT_NEAR(w.shooter->point.x, 0, 0.05f);
        // The body turns to the camera's heading, flat on the ground.
        Vector3 forward = w.body->transform().Forward();
        // The body started out facing +x, where this value would be 0.
        EXPECT_NEAR(forward.z, 1, 1e-3f);
        EXPECT_NEAR(forward.y, 0, 1e-3f);
    }
}

TEST(WebShooter, ThrowRopeHereThrowsAgainAtTheStoredPoint) {
    WebWorld w;
    w.test.Hold("web", 0.1f);
    ASSERT_EQ(w.webs.size(), 1u);
    // Called directly, it needs no input and does not wait out the second between held throws.
    w.shooter->ThrowRopeHere();
    EXPECT_EQ(w.webs.size(), 2u);
    w.shooter->CustomActionFinish();
    EXPECT_FALSE(w.shooter->isActive);
}

// The receiver sits on a child while the collider is on the parent, so it has to search upwards.
// The checks at 0.9 s and 1.1 s bracket the one-second delay.
TEST(WebShooter, WebColliderComesOnASecondAfterTheWebAppears) {
    TestWorld test;
    BoxCollider* box = nullptr;
    test.Build([&] {
        GameObject& web = test.Create("Web");
        box = &web.AddComponent<BoxCollider>();
        box->SetEnabled(false);
        test.Create("Strand", &web.transform).AddComponent<AnimationEventReciever>();
    });
    test.StepSeconds(0.9f);
    EXPECT_FALSE(box->Enabled());
    test.StepSeconds(0.2f);
    EXPECT_TRUE(box->Enabled()) << "the nearest parent's collider";
    EXPECT_TRUE(test.log.Contains("Enable web Collider....."));
}

TEST(WebShooter, AThrownWebFliesToWhatItMeetsAndSticks) {
    struct Case { bool wall; float z; };
    // The wall is centred on z = 10 and half a metre deep, so its face is at 9.75. Without it the
    // web starts at z = 0 and ends 40 m on.
    for (auto [wall, z] : {Case{true, 9.75f}, Case{false, 40}}) {
        TestWorld test;
        WebFlight* flight = nullptr;
        test.Build([&] {
            if (wall) {
                GameObject& o = test.Create("Wall");
                o.transform.SetPosition({0, 1, 10});
                o.AddComponent<BoxCollider>().size = {6, 6, 0.5f};
            }
            GameObject& web = test.Create("Web");
            web.transform.SetPosition({0, 1, 0});
            flight = &web.AddComponent<WebFlight>();
        });
        test.StepSeconds(1.5f);
        EXPECT_TRUE(flight->stuck);
        // The tolerance is a millimetre, far less than the web covers in a frame, so it must be
        // set on the end point itself and not merely halted near it.
        EXPECT_NEAR(flight->transform().Position().z, z, 1e-3f) << (wall ? "on the wall" : "at its reach");
    }
}
