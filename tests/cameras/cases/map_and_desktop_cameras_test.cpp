// The minimap's pinch zoom, the desktop mouse orbit, the cursor lock and the
// side-view follow camera.
#include <gtest/gtest.h>

#include "cameras/CameraFollow.h"
#include "cameras/CameraZoomPinch.h"
#include "cameras/HideMouse.h"
#include "cameras/MouseOrbitController.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

// An orthographic map camera of size 50 with the pinch component on it, stepped once before any
// finger lands. Pinch feeds touches through the input system, and the tests read the outcome from
// the camera's size.
struct PinchFixture {
    TestWorld w;
    Camera* map = nullptr;
    PinchFixture() {
        w.Build([&] {
            GameObject& o = w.Create("MapCamera");
            map = &o.AddComponent<Camera>();
            map->orthographic = true;
            map->orthographicSize = 50;
            o.AddComponent<CameraZoomPinch>().mapCamera = map;
        });
        InputSystem::Current().routePointersToUI = false;
        w.Step();
    }
    // Two fingers 200 px apart moving to `apart` px apart in one frame.
    void Pinch(float apart) {
        InputSystem& input = InputSystem::Current();
        // The fingers land in a frame of their own, so that 200 px is already the earlier distance
        // when the move is read in the next frame.
        input.TouchDown(0, {400, 300});
        input.TouchDown(1, {600, 300});
        w.Step();
        // The fingers stay centred on x = 500: for 300 px apart they go to 350 and 650.
        input.TouchMove(0, {500 - apart / 2, 300});
        input.TouchMove(1, {500 + apart / 2, 300});
        w.Step();
        input.TouchUp(0);
        input.TouchUp(1);
        w.Step();
    }
};

TEST(PinchZoom, SpreadingZoomsInAndPinchingZoomsOutWithinTheBounds) {
    struct Case { float apart; float expectedSize; };
    // 0.1 of the map's size per pixel the fingers' distance changed.
    for (auto [apart, expected] : {Case{300, 40}, Case{100, 60}, Case{1200, 0.1f}, Case{200, 50}}) {
        // A new fixture makes each case start from size 50. Spreading to 300 px is a change of
        // 100, so 50 - 100 × 0.1 = 40; closing to 100 px gives 60. Spreading to 1200 px would give
        // 50 - 100 = -50 and is held at 0.1.
        PinchFixture f;
        f.Pinch(apart);
        EXPECT_NEAR(f.map->orthographicSize, expected, 1e-3f) << "fingers to " << apart << " px";
    }
    PinchFixture f;
    f.map->orthographicSize = 170;
    auto* pinch = f.map->GetComponent<CameraZoomPinch>();
    // Called directly, without touches: a positive delta makes the size larger, and from 170 this
    // one must end exactly at the upper bound.
    pinch->Zoom(500, pinch->TouchZoomSpeed);
    EXPECT_FLOAT_EQ(f.map->orthographicSize, pinch->ZoomMaxBound);
}

TEST(PinchZoom, OneFingerDoesNotZoom) {
    PinchFixture f;
    InputSystem& input = InputSystem::Current();
    input.TouchDown(0, {400, 300});
    f.w.Step();
    input.TouchMove(0, {200, 300});
    f.w.Step();
    // Compared exactly, because a lone finger must not change the size at all, even after moving
    // 200 px.
    EXPECT_EQ(f.map->orthographicSize, 50);
}

struct MouseOrbitFixture {
    TestWorld w;
    GameObject* target = nullptr;
    MouseOrbitController* orbit = nullptr;
    MouseOrbitFixture() {
        w.Build([&] {
            target = &w.Create("Target");
            target->transform.SetPosition({10, 0, 10});
            GameObject& camera = w.Create("Camera");
            // Pitch and yaw differ so that the tests can tell them apart: _x starts from the yaw,
            // 45, and _y from the pitch, 30.
            camera.transform.SetEulerAngles({30, 45, 0});
            orbit = &camera.AddComponent<MouseOrbitController>();
            orbit->Target = target;
        });
        InputSystem::Current().routePointersToUI = false;
        w.Step();
    }
};

TEST(MouseOrbit, TurnsRoundItsTargetOnlyWhileTheButtonIsHeld) {
    MouseOrbitFixture f;
    EXPECT_NEAR(f.orbit->_x, 45, 0.01f);
    EXPECT_NEAR(f.orbit->_y, 30, 0.01f);
    InputSystem& input = InputSystem::Current();
    // This step sets the mouse's starting point, so that the next move is a plain 10 px and not a
    // jump from wherever the mouse was.
    input.MoveMouse({100, 100});
    f.w.Step();
    input.MoveMouse({110, 100});  // one unit of "Mouse X" is 10 px
    f.w.Step();
    EXPECT_NEAR(f.orbit->_x, 45, 0.01f) << "no button held";
    input.PressMouseButton(0);
    input.MoveMouse({120, 100});
    f.w.Step();
    // One unit of "Mouse X" × 120 × distance 5 × 0.02.
    EXPECT_NEAR(f.orbit->_x, 45 + 12, 0.01f);
    // Turning must keep the camera on the sphere round its target, so the distance is still 5.
    Vector3 at = f.orbit->transform().Position();
    EXPECT_NEAR(Vec3::Distance(at, f.target->transform.Position()), 5, 1e-3f);
}

TEST(MouseOrbit, TheWheelMovesItInAndOutWithinItsDistanceLimits) {
    struct Case { float scroll; float expected; };
    // Each unit of the wheel is 5 m, toward the target when rolled forward.
    for (auto [scroll, expected] : {Case{0.5f, 2.5f}, Case{10, 0.5f}, Case{-1, 10}, Case{-100, 15}}) {
        // Each case starts again from distance 5: a scroll of 0.5 moves 2.5 m in, and -1 moves 5 m
        // out to 10. A scroll of 10 would give -45 and stops at 0.5; -100 would give 505 and stops
        // at 15.
        MouseOrbitFixture f;
        InputSystem& input = InputSystem::Current();
        input.PressMouseButton(0);
        input.Scroll({0, scroll});
        f.w.Step();
        EXPECT_NEAR(f.orbit->Distance, expected, 1e-4f) << "scroll " << scroll;
        EXPECT_NEAR(Vec3::Distance(f.orbit->transform().Position(), f.target->transform.Position()), expected, 1e-3f);
    }
}

TEST(HideMouse, HoldsAndHidesTheCursorUntilEscapeLetsItGo) {
    TestWorld w;
    w.Build([&] { w.Create("Cursor").AddComponent<HideMouse>(); });
    w.Step();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Confined);
    EXPECT_FALSE(Cursor::visible());
    // Press and release fall in separate frames, so the check holds whether the component acts on
    // the key going down or coming up.
    InputSystem::Current().PressKey(KeyCode::Escape);
    w.Step();
    InputSystem::Current().ReleaseKey(KeyCode::Escape);
    w.Step();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}

TEST(SideViewCamera, FollowsTheMiddleOfThePlayersWithinItsLimits) {
    TestWorld w;
    CameraFollow* follow = nullptr;
    GameObject *a = nullptr, *b = nullptr;
    w.Build([&] {
        a = &w.Create("PlayerA");
        // The camera is handed no reference to either object; the tag is what marks them as
        // players.
        a->tag = "Player";
        a->transform.SetPosition({-4, 1, 0});
        b = &w.Create("PlayerB");
        b->tag = "Player";
        b->transform.SetPosition({2, 3, 0});
        GameObject& camera = w.Create("Camera");
        follow = &camera.AddComponent<CameraFollow>();
        // The names run against world x: MaxRight holds the lower limit and MinLeft the upper one.
        follow->MaxRight = -50;  // x between -50 and 50
        follow->MinLeft = 50;
    });
    w.Step();
    // The first frame places it without easing: the middle, 2 m above (height offset -2), at z = 10.
    Vector3 at = follow->transform().Position();
    // The middle of x = -4 and 2 is -1; the middle of y = 1 and 3 is 2, and 2 m above that is 4.
    EXPECT_NEAR(at.x, -1, 1e-4f);
    EXPECT_NEAR(at.y, 4, 1e-4f);
    EXPECT_NEAR(at.z, 10, 1e-4f);
    // Then it eases: one frame covers DampX × step of the way.
    a->transform.SetPosition({96, 1, 0});
    b->transform.SetPosition({102, 3, 0});
    w.Step();
    // The middle is now (96 + 102) / 2 = 99, which is 100 m away. At a damping of 3, one frame of
    // 1/60 s covers 5 m of it, so the camera reaches 4.
    EXPECT_NEAR(follow->transform().Position().x, -1 + 100 * 3.0f / 60, 1e-3f);
    w.StepSeconds(5);
    EXPECT_NEAR(follow->transform().Position().x, 50, 1e-3f) << "held at its limit";
    Destroy(*b);
    w.Step();
    w.StepSeconds(0.1f);
    // With one player left the middle is that player's own x. It reads 96 although the camera
    // stops at 50, so the limits apply to the camera's position and not to MiddlePosition.
    EXPECT_NEAR(follow->MiddlePosition.x, 96, 1e-3f) << "the players still there";
}

}  // namespace
