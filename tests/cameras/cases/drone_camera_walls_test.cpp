// The flying car's camera keeps in front of a wall between it and the drone,
// and goes back out to its distance once the drone has left the wall behind.
#include <gtest/gtest.h>

#include "forms/flying/DroneCamera.h"
#include "platform/packages/drone/DroneMovement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(DroneCameraWalls, AWallBehindTheDronePullsTheCameraInFrontOfIt) {
    TestWorld w;
    GameObject* drone = nullptr;
    DroneCamera* camera = nullptr;
    GameObject* wall = nullptr;
    w.Build([&] {
        drone = &w.Create("Drone");
        drone->transform.SetPosition({0, 30, 0});
        drone->AddComponent<Rigidbody>();
        drone->AddComponent<BoxCollider>().size = {1.8f, 1, 4};
        drone->layer = Layers::Player;
        drone->AddComponent<DroneMovement>().customFeed = true;
        wall = &w.Create("Wall");
        wall->transform.SetPosition({0, 30, -6});  // its face toward the drone at z = -5
        wall->AddComponent<BoxCollider>().size = {40, 40, 2};
        camera = &w.Create("Camera").AddComponent<DroneCamera>();
        camera->drone = drone;
    });
    w.StepSeconds(1);
    Vector3 at = camera->transform().Position();
    EXPECT_GT(at.z, -5) << "on the drone's side of the wall";
    EXPECT_LT(at.z, -3) << "as far out as the wall lets it";

    Destroy(*wall);
    w.StepSeconds(2);
    at = camera->transform().Position();
    EXPECT_NEAR(Vec3::Distance({at.x, 0, at.z}, {0, 0, 0}), camera->distance, 0.1f) << "back out at its distance";
}

}  // namespace

#include "cameras/KeepClearOfWalls.h"

namespace {

TEST(FrontCameraWalls, AFormFacingAWallHasItsFrontCameraInFrontOfTheWall) {
    struct Case { bool wall; float expectedZ; };
    // The camera rests 4 m ahead of the form; a wall's face 2.5 m ahead pulls it to the face less its radius.
    for (auto [withWall, expectedZ] : {Case{false, 4}, Case{true, 2.2f}}) {
        TestWorld w;
        GameObject* camera = nullptr;
        w.Build([&] {
            GameObject& form = w.Create("Form");
            camera = &w.Create("FrontCamera", &form.transform);
            camera->transform.SetLocalPosition({0, 1.2f, 4});
            camera->AddComponent<KeepClearOfWalls>();
            if (withWall) {
                GameObject& wall = w.Create("Wall");
                wall.transform.SetPosition({0, 0, 3.5f});
                wall.AddComponent<BoxCollider>().size = {20, 20, 2};
            }
        });
        w.Step(2);
        EXPECT_NEAR(camera->transform.Position().z, expectedZ, 0.05f) << (withWall ? "a wall ahead" : "open");
    }
}

}  // namespace
