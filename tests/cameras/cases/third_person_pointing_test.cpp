// Pointing the robot's third-person camera: a second after it is shown the
// camera turns behind the player's heading at the component's angles and the
// HUD comes back; LookTo turns the player toward a point first. The orbit
// camera of the turntable circles its player with "Mouse X".
#include <gtest/gtest.h>

#include "cameras/LookAtTarget.h"
#include "cameras/Orbit.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "tests/support/TestWorld.h"

namespace {

struct PointingFixture {
    TestWorld w;
    GameObject* player = nullptr;
    ThirdPersonCamera* camera = nullptr;
    LookAtTarget* look = nullptr;
    PointingFixture() {
        w.Build([&] {
            player = &w.Create("Player");
            player->transform.SetEulerAngles({0, 70, 0});
            camera = &w.Create("Camera").AddComponent<ThirdPersonCamera>();
            camera->target = player;
            look = &player->AddComponent<LookAtTarget>();
            look->tpsCamera = camera;
            look->HValu = 10;
            look->VValu = 12;
        });
        w.Step();
    }
};

TEST(LookAtTarget, LocksTheCameraBehindThePlayerASecondAfterItIsShown) {
    PointingFixture f;
    f.w.StepSeconds(0.9f);
    EXPECT_NE(f.camera->horizontalAngle, 80) << "not yet";
    f.w.StepSeconds(0.2f);
    EXPECT_NEAR(f.camera->horizontalAngle, 80, 0.01f);
    EXPECT_NEAR(f.camera->verticalAngle, 12, 0.01f);
}

TEST(LookAtTarget, LookToTurnsThePlayerTowardThePointAboutTheVerticalOnly) {
    PointingFixture f;
    GameObject& point = f.w.Create("Point");
    point.transform.SetPosition({-5, 8, 0});  // due left and high up
    f.look->LookTo(point.transform);
    Vector3 euler = f.player->transform.EulerAngles();
    EXPECT_NEAR(euler.x, 0, 0.01f) << "no pitch";
    EXPECT_NEAR(Mathf::DeltaAngle(euler.y, 270), 0, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(f.camera->horizontalAngle, 280), 0, 0.01f);
}

TEST(Orbit, CirclesItsPlayerWithTheMouseAndLooksAtIt) {
    TestWorld w;
    GameObject* player = nullptr;
    Orbit* orbit = nullptr;
    w.Build([&] {
        player = &w.Create("Player");
        orbit = &w.Create("Camera").AddComponent<Orbit>();
        orbit->player = player;
        orbit->turnSpeed = 3;
    });
    w.Step();
    EXPECT_NEAR(Vec3::Distance(orbit->transform().Position(), {0, 0, 0.5f}), 0, 1e-4f);
    w.SetAxis("Mouse X", 10);
    w.Step(3);  // 30 degrees a frame
    Vector3 at = orbit->transform().Position();
    EXPECT_NEAR(at.x, 0.5f, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_NEAR(glm::dot(orbit->transform().Forward(), Vec3::left), 1, 1e-3f) << "it looks at the player";
}

}  // namespace
