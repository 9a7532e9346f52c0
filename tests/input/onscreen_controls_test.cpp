/*
 * Sends touches at screen points to on-screen controls and checks what they report, either as
 * named buttons and axes or as keys. A touch goes to the control whose picture lies on top at that
 * point, the control writes its state, and the test reads it after Step. The controls sit on one
 * full-screen canvas, so touch points and control centres share the same pixel coordinates. Direct
 * calls such as ForceForward, HaltForward or switching a button off show in the named state
 * without a Step. The last test fades a picture's tint instead.
 */
#include <gtest/gtest.h>

#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/TintAnimator.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchPad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace CPIM = CrossPlatformInputManager;

namespace {
// A screen of on-screen controls: a full-screen canvas and controls placed by their centre.
class Controls : public ::testing::Test {
protected:
    Controls() {
        canvas = &w.Create("Canvas");
        canvas->AddComponent<RectTransform>().Stretch();
        canvas->AddComponent<Canvas>();
    }

    // A 100 x 100 control centred at a screen point (the screen is 1280 x 720).
    GameObject& Control(const std::string& name, Vector2 centre) {
        GameObject& o = w.Create(name, &canvas->transform);
        auto& rt = o.AddComponent<RectTransform>();
        // Both anchors at the parent's lower-left corner make anchoredPosition an offset from that
        // corner, and with the canvas stretched over the screen that is the screen point itself.
        // The size of 100 reaches 50 pixels each way: a control at (200, 200) covers 150 to 250.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = {100, 100};
        // The picture is what a touch hits: with its raycastTarget off, touches pass through the
        // control.
        o.AddComponent<Image>();
        return o;
    }

    InputSystem& in() { return InputSystem::Current(); }

    TestWorld w;
    GameObject* canvas = nullptr;
};
}  // namespace

TEST_F(Controls, TouchButtonHoldsItsNameWhileTouched) {
    auto& button = Control("Punch", {200, 200}).AddComponent<TouchButton>();
    button.buttonName = "MeeleButton";
    w.Step();
    EXPECT_TRUE(CPIM::ButtonExists("MeeleButton")) << "an enabled control registers its name";

    in().TouchDown(0, {210, 190});
    w.Step();
    EXPECT_TRUE(CPIM::GetButtonDown("MeeleButton"));
    in().TouchDown(1, {180, 220});  // a second finger on the same button
    // Finger 1 goes down before finger 0 lifts, so the button is never without a finger and no up
    // edge may appear.
    in().TouchUp(0);
    w.Step();
    EXPECT_TRUE(CPIM::GetButton("MeeleButton")) << "still held by the second finger";
    EXPECT_FALSE(CPIM::GetButtonUp("MeeleButton"));
    in().TouchUp(1);
    w.Step();
    EXPECT_TRUE(CPIM::GetButtonUp("MeeleButton"));

    in().TouchDown(2, {600, 600});  // off the button
    w.Step();
    EXPECT_FALSE(CPIM::GetButton("MeeleButton"));
}

TEST_F(Controls, ReleaseAllTouchesLetsGoUntilTouchedAgain) {
    auto& shoot = Control("ShootButton", {200, 200}).AddComponent<TouchButton>();
    shoot.buttonName = "RobotGunFire";
    in().TouchDown(0, {200, 200});
    w.Step();
    ASSERT_TRUE(CPIM::GetButton("RobotGunFire"));
    shoot.ReleaseAllTouches();
    w.Step();
    EXPECT_FALSE(CPIM::GetButton("RobotGunFire"));
    // Letting go counts as a release, so the up edge appears although finger 0 is still down.
    EXPECT_TRUE(CPIM::GetButtonUp("RobotGunFire"));
    in().TouchUp(0);  // the finger that was let go lifts later: nothing more happens
    w.Step(2);
    EXPECT_FALSE(CPIM::GetButton("RobotGunFire"));
    EXPECT_FALSE(CPIM::GetButtonDown("RobotGunFire"));
}

TEST_F(Controls, DisabledTouchButtonReleasesAndIgnoresTouches) {
    auto& sprint = Control("SprintButton", {200, 200}).AddComponent<TouchButton>();
    sprint.buttonName = "Sprint";
    in().TouchDown(0, {200, 200});
    w.Step();
    sprint.SetEnabled(false);
    EXPECT_FALSE(CPIM::GetButton("Sprint")) << "released at once";
    in().TouchUp(0);
    // Finger 1 lands while the control is off and is not taken up, so its lift after the control
    // is back on must change nothing. Finger 2 then gives a fresh down edge.
    in().TouchDown(1, {200, 200});
    w.Step();
    EXPECT_FALSE(CPIM::GetButton("Sprint"));
    sprint.SetEnabled(true);
    in().TouchUp(1);
    in().TouchDown(2, {200, 200});
    w.Step();
    EXPECT_TRUE(CPIM::GetButtonDown("Sprint"));
}

TEST_F(Controls, KeyButtonsHoldTheirKey) {
    auto& up = Control("FlyUp", {200, 200}).AddComponent<TouchButton>();
    up.key = KeyCode::I;
    in().TouchDown(0, {200, 200});
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown("I"));
    EXPECT_TRUE(Input::GetKey(KeyCode::I));
    in().TouchUp(0);
    w.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::I));
}

TEST_F(Controls, ReleaseNotificationPutsEveryControlAtRest) {
    Control("Fire", {200, 200}).AddComponent<TouchButton>().buttonName = "Fire";
    auto& stick = Control("Stick", {600, 200}).AddComponent<Joystick>();
    in().TouchDown(0, {200, 200});
    in().TouchDown(1, {600, 200});
    in().TouchMove(1, {640, 250});
    w.Step();
    ASSERT_TRUE(CPIM::GetButton("Fire"));
    // 640 - 600 is 40 pixels, and over a range of 100 that is 0.4. MovementRange is not set in
    // this test, so the figure rests on the control's default.
    ASSERT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.4f);
    stick.ForceForward();

    CPIM::SetButtonDown("web");  // pressed by a script, no control of its own
    ASSERT_TRUE(CPIM::ReleaseNotification().HasListeners());
    // The enabled controls listen to this notification, so the call returns true, and it also
    // releases "web", which no control holds.
    EXPECT_TRUE(CPIM::ReleaseAll());
    EXPECT_FALSE(CPIM::GetButton("web"));
    EXPECT_FALSE(CPIM::GetButton("Fire"));
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 0) << "the forced push ends too";
    in().TouchMove(1, {700, 300});  // the old touch no longer steers
    w.Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0);
}

TEST_F(Controls, JoystickAxesForcedForwardAndHalt) {
    auto& stick = Control("Stick", {600, 200}).AddComponent<Joystick>();
    stick.MovementRange = 100;
    in().TouchDown(0, {600, 200});
    in().TouchMove(0, {630, 250});
    w.Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.3f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 0.5f);
    stick.ForceForward();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 1.0f);
    // 20 pixels below the centre would read as -0.2, but the forced push overrides the vertical
    // axis; the horizontal one still follows the finger.
    in().TouchMove(0, {630, 180});  // the finger pulls back; the push holds
    w.Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.3f);
    stick.HaltForward();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), -0.2f) << "back to where the finger is";
    in().TouchMove(0, {900, 200});  // beyond the range: full right
    w.Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 1.0f);
    in().TouchUp(0);
    w.Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 0);
}

TEST_F(Controls, FlyingJoystickReportsAsKeys) {
    auto& stick = Control("FlyingJoystick", {600, 200}).AddComponent<Joystick>();
    stick.reportAsKeys = true;
    in().TouchDown(0, {600, 200});
    // The finger ends 40 left of the centre and 60 above it, so one key is held for each axis and
    // the opposite keys stay up.
    in().TouchMove(0, {560, 260});
    w.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    in().TouchUp(0);
    w.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(Controls, PictureThatIgnoresTouchesLetsThemThrough) {
    GameObject& stickObject = Control("Stick", {600, 200});
    stickObject.AddComponent<Joystick>();
    auto& behind = Control("Behind", {600, 200}).AddComponent<TouchButton>();
    behind.buttonName = "Fire";
    // Behind was created second and would otherwise lie over the stick, as later siblings are on
    // top.
    stickObject.transform.SetAsLastSibling();  // the stick's picture is on top
    in().TouchDown(0, {600, 200});
    w.Step();
    EXPECT_FALSE(CPIM::GetButton("Fire")) << "the stick's picture takes the touch";
    in().TouchUp(0);
    stickObject.GetComponent<Image>()->raycastTarget = false;
    in().TouchDown(1, {600, 200});
    w.Step();
    EXPECT_TRUE(CPIM::GetButton("Fire"));
}

TEST_F(Controls, TouchPadAxesReadTheFramesSwipe) {
    Control("LookPad", {600, 400}).AddComponent<TouchPad>();
    in().TouchDown(0, {600, 400});
    w.Step();
    in().TouchMove(0, {620, 395});
    in().TouchMove(0, {630, 390});
    w.Step();
    // The two moves add up to 30 pixels right and 10 down, scaled by 0.1.
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Mouse Y"), -1.0f);
    w.Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Mouse X"), 0) << "a finger at rest turns nothing";
}

TEST_F(Controls, TintAnimatorFadesOnUnscaledTime) {
    GameObject& o = Control("JumpButtonSprite", {200, 200});
    auto& tint = o.AddComponent<TintAnimator>();
    Image* image = o.GetComponent<Image>();
    tint.SetColor(Color::red());
    EXPECT_EQ(image->color, Color::red()) << "no fade: at once";

    tint.fadeDuration = 0.5f;
    Time::SetTimeScale(0);  // a pause does not hold the tint back
    tint.SetColor(Color::white());
    w.StepSeconds(0.25f);
    // Green runs from 0 in red to 1 in white, and 0.25 of 0.5 seconds is halfway. The next 0.5
    // seconds go past the end of the fade, where the colour must stop at exactly white.
    EXPECT_NEAR(image->color.g, 0.5f, 1e-4f);
    w.StepSeconds(0.5f);
    EXPECT_EQ(image->color, Color::white());
    EXPECT_EQ(tint.color(), Color::white());
}
