/*
 * Checks how a camera maps between viewport, screen and world points, and which camera is picked
 * as main or drawn last. Each test builds its own TestWorld, and the projection tests fix the
 * screen size first because the aspect ratio feeds their expected numbers. Results are compared by
 * distance, so small rounding errors pass.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(Vec3::Distance(a, b), 0, 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}
}  // namespace

TEST(Camera, RaysThroughViewportPoints) {
    TestWorld w;
    Screen::SetSize(800, 800);
    GameObject& o = w.Create("Camera");
    o.transform.SetPosition({0, 2, 0});
    auto& cam = o.AddComponent<Camera>();
    // With a 90 degree view on a square screen, the half width and half height at depth 1 are both
    // tan 45 = 1. The top right corner is therefore (1, 1, 1) and the left edge (-1, 0, 1) before
    // normalizing.
    cam.fieldOfView = 90;

    Ray centre = cam.ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.direction, Vec3::forward, "centre direction");
    ExpectNear(centre.origin, {0, 2, cam.nearClipPlane}, "centre origin on the near plane");
    ExpectNear(cam.ViewportPointToRay({1, 1, 0}).direction, Vec3::Normalized({1, 1, 1}), "top right at 90 degrees");
    ExpectNear(cam.ViewportPointToRay({0, 0.5f, 0}).direction, Vec3::Normalized({-1, 0, 1}), "left edge");

    o.transform.SetEulerAngles({0, 90, 0});  // yaw toward +x
    ExpectNear(cam.ViewportPointToRay({0.5f, 0.5f, 0}).direction, Vec3::right, "turned camera");

    cam.orthographic = true;
    // The size is half the view's height: 10 by 10 units on a square screen, so opposite corners
    // lie sqrt(10² + 10²) = sqrt(200) apart.
    cam.orthographicSize = 5;
    Ray a = cam.ViewportPointToRay({0, 0, 0}), b = cam.ViewportPointToRay({1, 1, 0});
    ExpectNear(a.direction, b.direction, "orthographic rays are parallel");
    EXPECT_NEAR(Vec3::Distance(a.origin, b.origin), std::sqrt(200.0f), 1e-3f);
}

TEST(Camera, WorldAndViewportPointsRoundTrip) {
    TestWorld w;
    Screen::SetSize(1280, 720);
    GameObject& o = w.Create("Camera");
    o.transform.SetPosition({3, 4, -10});
    o.transform.SetEulerAngles({10, 20, 0});
    auto& cam = o.AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam.aspect(), 1280.0f / 720.0f);
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        for (Vector3 v : {Vector3(0.5f, 0.5f, 10), Vector3(0.1f, 0.9f, 25), Vector3(1, 0, 3)}) {
            Vector3 world = cam.ViewportToWorldPoint(v);
            ExpectNear(cam.WorldToViewportPoint(world), v, ortho ? "orthographic" : "perspective");
            Ray r = cam.ViewportPointToRay(v);
            // The z of a viewport point is depth along the camera's forward axis, not distance
            // along the ray, so off-centre points need the real distance measured.
            float along = Vec3::Distance(r.origin, world);
            ExpectNear(r.GetPoint(along), world, "the ray passes through the point");
        }
    }
    // 0.25 of 1280 is 320 and 0.5 of 720 is 360; the depth of 8 passes through unchanged.
    Vector3 screen = cam.WorldToScreenPoint(cam.ViewportToWorldPoint({0.25f, 0.5f, 8}));
    ExpectNear(screen, {320, 360, 8}, "screen pixels");
}

TEST(Camera, MainIsTheTaggedEnabledCameraOrTheFirst) {
    TestWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    auto& minimap = w.Create("MinimapCamera").AddComponent<Camera>();
    GameObject& playerObject = w.Create("RobotCamera");
    playerObject.tag = "MainCamera";
    auto& player = playerObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &player);
    // Disabling the component and, below, deactivating its object must both take the tagged camera
    // out of the choice.
    player.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &minimap);
    player.SetEnabled(true);
    playerObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &minimap);
    minimap.depth = 2;
    playerObject.SetActive(true);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back(), &minimap) << "drawn last: highest depth";
}

TEST(Camera, EqualDepthsDrawByNameNotByCreation) {
    TestWorld w;
    auto& late = w.Create("B_Overlay").AddComponent<Camera>();
    auto& early = w.Create("A_View").AddComponent<Camera>();
    auto& top = w.Create("0_Top").AddComponent<Camera>();
    // By name "0_Top" would sort first, so its last place shows that depth is compared before the
    // name.
    top.depth = 1;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&early, &late, &top}));
}
