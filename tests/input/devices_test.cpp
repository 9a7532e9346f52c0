/*
 * Checks how raw device events become the input state that game code reads. Events sent to
 * InputSystem take effect at the next Step, which also settles what went down, went up or moved
 * for that one frame; Input then answers from that state. SetDeviceAxis differs, as its value is
 * read back with no Step between. Unknown names and indexes give a resting value, in several cases
 * with a message in the log.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "tests/support/TestWorld.h"

TEST(Keys, HeldAndWentDownByCodeAndName) {
    TestWorld w;
    auto& in = InputSystem::Current();
    in.PressKey(KeyCode::W);
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey("w"));
    EXPECT_TRUE(Input::GetKey("W"));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    w.Step();
    // The press edge lasts a single frame, while the held state goes on until the release.
    EXPECT_FALSE(Input::GetKeyDown("W"));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    in.ReleaseKey(KeyCode::W);
    w.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::anyKey());

    EXPECT_FALSE(Input::GetKey("Hyperspace"));
    // The second read adds no message: the count below is 1 for both.
    EXPECT_FALSE(Input::GetKey("Hyperspace"));
    EXPECT_EQ(w.log.Count("Key \"Hyperspace\" is not registered; it reads as released"), 1);
}

TEST(Keys, NamesRoundTrip) {
    // Starts at 1 and so leaves out value 0. The round trip also needs every name to be unique, or
    // two codes would map back to one.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_EQ(KeyCodeFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k)) << KeyName(static_cast<KeyCode>(k));
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromName(""), KeyCode::None);
}

TEST(DeviceAxes, KeysMouseAndScroll) {
    TestWorld w;
    auto& in = InputSystem::Current();
    in.MoveMouse({100, 100});  // the first report only places the mouse
    w.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    in.MoveMouse({130, 80});
    in.MoveMouse({150, 90});
    in.Scroll({0, 2});
    in.PressKey(KeyCode::A);
    in.PressKey(KeyCode::UpArrow);
    w.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f) << "50 pixels right over the frame";
    // Moves within a frame add up: y goes 100, 80, 90, a net -10 pixels, and at 0.1 per pixel that
    // gives -1. The scroll of 2 is scaled by 0.1 as well.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    EXPECT_EQ(Input::mousePosition(), Vector2(150, 90));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    w.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "motion belongs to the frame it happened before";
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));

    in.SetDeviceAxis("Trigger", 0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Trigger"), 0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Nothing"), 0);
    EXPECT_TRUE(w.log.Contains("Input axis \"Nothing\" is not registered; it reads as 0"));
}

TEST(Touches, PhasesPositionsAndDeltas) {
    TestWorld w;
    auto& in = InputSystem::Current();
    in.routePointersToUI = false;
    in.TouchDown(7, {10, 20});
    w.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    in.TouchMove(7, {15, 30});
    w.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(10, 20));
    w.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    in.TouchUp(7);
    w.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    w.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // A tap shorter than a frame still shows as began, then ended.
    in.TouchDown(1, {5, 5});
    in.TouchUp(1);
    w.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The up event waits a frame, so code that looks for Began does not miss a quick tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    w.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Touch none = Input::GetTouch(3);
    // Only one touch exists, so index 3 gets a touch with finger id 0 rather than a failure. The
    // id alone therefore cannot show that a touch is real.
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_TRUE(w.log.Contains("Input.GetTouch: index 3 is out of range of 1 touches"));
}

TEST(Mouse, ButtonsGoDownAndUp) {
    TestWorld w;
    auto& in = InputSystem::Current();
    in.PressMouseButton(1);
    w.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    in.ReleaseMouseButton(1);
    w.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "an unknown button reads as released";
}
