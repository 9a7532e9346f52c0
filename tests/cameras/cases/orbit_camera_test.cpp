// The orbit camera: the pitch limits and the yaw wrap, turning on unscaled
// time, waiting after a manual turn, the slowed re-alignment near the heading
// and its opposite, and keeping in front of walls.
#include <gtest/gtest.h>

#include <cmath>

#include "cameras/CustomCharacterCamera.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

struct OrbitFixture {
    TestWorld w;
    GameObject* focus = nullptr;
    CustomCharacterCamera* orbit = nullptr;
    Camera* view = nullptr;

    explicit OrbitFixture(Vector2 angles = {20, 0}) {
        w.Build([&] {
            focus = &w.Create("Focus");
            GameObject& camera = w.Create("Camera");
            view = &camera.AddComponent<Camera>();
            view->SetAspect(16.0f / 9.0f);
            orbit = &camera.AddComponent<CustomCharacterCamera>();
            orbit->Focus = focus;
            orbit->FocusRadius = 0;  // the focus point is the focus: movement is exact
            orbit->OrbitAngles = angles;
        });
        w.SetAxis("Vertical Camera", 0);
        w.SetAxis("Horizontal Camera", 0);
    }
    float Yaw() const { return orbit->OrbitAngles.y; }
    // Moves the focus `metres` a frame along the heading `degrees` for `frames` frames.
    void Walk(float degrees, float metres, int frames) {
        Vector3 step = Quat::Euler(0, degrees, 0) * Vector3(0, 0, metres);
        for (int i = 0; i < frames; ++i) {
            focus->transform.SetPosition(focus->transform.Position() + step);
            w.Step();
        }
    }
};

TEST(OrbitCamera, PitchStopsAtItsLimitsAndYawWrapsRound) {
    struct Case { const char* axis; float value; float seconds; Vector2 start; Vector2 expected; };
    // 90 degrees a second of input.
    for (const Case& c : {Case{"Vertical Camera", 1, 1, {20, 0}, {60, 0}},
                          Case{"Vertical Camera", -1, 1, {20, 0}, {-30, 0}},
                          Case{"Horizontal Camera", 1, 0.5f, {20, 340}, {20, 25}},
                          Case{"Horizontal Camera", -1, 0.5f, {20, 10}, {20, 325}}}) {
        OrbitFixture f(c.start);
        f.w.SetAxis(c.axis, c.value);
        f.w.StepSeconds(c.seconds);
        EXPECT_NEAR(f.orbit->OrbitAngles.x, c.expected.x, 0.01f) << c.axis << " " << c.value;
        EXPECT_NEAR(f.orbit->OrbitAngles.y, c.expected.y, 0.01f) << c.axis << " " << c.value;
        Vector3 euler = f.orbit->transform().EulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(euler.x, c.expected.x), 0, 0.05f) << "the rotation applied";
    }
}

TEST(OrbitCamera, AMinimumAboveTheMaximumRaisesTheMaximum) {
    TestWorld w;
    CustomCharacterCamera* orbit = nullptr;
    w.Build([&] {
        GameObject& camera = w.Create("Camera");
        orbit = &camera.AddComponent<CustomCharacterCamera>();
        orbit->MinVerticalAngle = 70;
        orbit->MaxVerticalAngle = 60;
    });
    w.Step();
    EXPECT_EQ(orbit->MaxVerticalAngle, 70);
}

TEST(OrbitCamera, TurnsByHandWhileTheGameIsPaused) {
    OrbitFixture f;
    Time::SetTimeScale(0);
    f.w.SetAxis("Horizontal Camera", 1);
    f.w.StepSeconds(0.5f);
    Time::SetTimeScale(1);
    EXPECT_NEAR(f.Yaw(), 45, 0.01f);
}

TEST(OrbitCamera, WaitsFiveSecondsAfterAManualTurnBeforeReAligning) {
    OrbitFixture f;
    f.w.SetAxis("Horizontal Camera", 1);
    f.w.StepSeconds(1.0f / 3);  // yaw 30
    f.w.SetAxis("Horizontal Camera", 0);
    const float turnedTo = f.Yaw();
    ASSERT_NEAR(turnedTo, 30, 0.01f);
    // The focus runs off at 90 degrees; for five seconds the camera stays where it was turned.
    f.Walk(90, 0.2f, 290);
    EXPECT_EQ(f.Yaw(), turnedTo) << "4.8 s after the turn";
    f.Walk(90, 0.2f, 60);
    EXPECT_GT(f.Yaw(), turnedTo + 1) << "past 5 s it swings round toward the heading";
}

TEST(OrbitCamera, ReAlignmentSlowsNearTheHeadingAndItsOpposite) {
    // One frame of a focus moving 1 m a frame: the full step is 90 °/s x 1/60 s = 1.5 degrees.
    struct Case { float heading; float expectedStep; };
    for (auto [heading, expected] : {Case{20, 1.5f * 20 / 45}, Case{90, 1.5f}, Case{135, 1.5f},
                                     Case{160, 1.5f * 20 / 45}, Case{-90, -1.5f}}) {
        OrbitFixture f;
        f.orbit->LastManualRotationTime = -10;  // long since the last manual turn
        f.Walk(heading, 1, 1);
        EXPECT_NEAR(Mathf::DeltaAngle(0, f.Yaw()), expected, 0.01f) << "heading " << heading;
    }
}

TEST(OrbitCamera, GetAngleReadsHeadingsClockwiseFromForward) {
    struct Case { float x, y, degrees; };
    for (auto [x, y, degrees] : {Case{0, 1, 0}, Case{1, 0, 90}, Case{0, -1, 180}, Case{-1, 0, 270}})
        EXPECT_NEAR(CustomCharacterCamera::GetAngle(x, y), degrees, 0.01f) << x << "," << y;
}

TEST(OrbitCamera, AWallBetweenTheFocusAndTheCameraPullsItInFrontOfTheWall) {
    OrbitFixture f({0, 0});  // level, looking along +z: the camera stands at z = -5
    f.w.Step();
    EXPECT_NEAR(f.orbit->transform().Position().z, -5, 0.01f) << "nothing in the way";

    GameObject& wall = f.w.Create("Wall");
    wall.transform.SetPosition({0, 0, -3.5f});
    wall.AddComponent<BoxCollider>().size = {20, 20, 1};  // its face toward the focus at z = -3
    f.w.Step();
    // The camera stands on the wall's face, its near plane ahead of it: nothing of the wall shows.
    float z = f.orbit->transform().Position().z;
    EXPECT_GE(z, -3.01f) << "in front of the wall's face";
    EXPECT_LT(z, -2.95f) << "and against it";
}

TEST(OrbitCamera, ASensorBetweenTheFocusAndTheCameraIsNoWall) {
    OrbitFixture f({0, 0});
    GameObject& sensor = f.w.Create("Sensor");
    sensor.transform.SetPosition({0, 0, -3});
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.radius = 1.5f;
    sphere.isTrigger = true;
    f.w.Step();
    EXPECT_NEAR(f.orbit->transform().Position().z, -5, 0.01f);
}

TEST(OrbitCamera, AZeroDistanceCastLeavesTheCameraOnItsFocus) {
    OrbitFixture f;
    f.orbit->Distance = 0;
    f.view->nearClipPlane = 0;
    f.focus->transform.SetPosition({3, 1, 2});
    f.w.Step();
    Vector3 at = f.orbit->transform().Position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_NEAR(Vec3::Distance(at, {3, 1, 2}), 0, 1e-4f);
}

}  // namespace

namespace {

TEST(OrbitCamera, ShownAgainItStartsBehindItsFocusWhenToldTo) {
    for (bool startBehind : {true, false}) {
        OrbitFixture f({20, 0});
        f.orbit->StartBehindFocus = startBehind;
        f.focus->transform.SetEulerAngles({0, 130, 0});
        f.orbit->gameObject->SetActive(false);
        f.orbit->gameObject->SetActive(true);
        f.w.Step();
        EXPECT_NEAR(f.Yaw(), startBehind ? 130 : 0, 0.01f) << "start behind: " << startBehind;
    }
}

}  // namespace
