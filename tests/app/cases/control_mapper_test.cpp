/*
 * Drives a ControlMapper with key, pad and mouse calls and checks what game code would read back
 * through CrossPlatformInputManager. The axis and button tests share one rhythm: report the device
 * change, step the test world, then read the virtual control. UI clicks and overlay toggles need
 * no step, because the key call itself causes them. Two tests work without the mapper: one
 * searches a world for buttons by pattern, the other checks that the binding table and its help
 * text agree.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/devices/Bindings.h"
#include "app/devices/ButtonFinder.h"
#include "app/devices/ControlMapper.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/Input.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/TestWorld.h"

namespace {
namespace CPI = CrossPlatformInputManager;

// Gives each test a fresh world and mapper, so held keys and sticks never carry over from one test
// to the next.
struct MapperFixture : ::testing::Test {
    TestWorld w;
    ControlMapper m;
    float Axis(const char* name) { return CPI::GetAxis(name); }
};

TEST_F(MapperFixture, MovementKeysHoldTheAxesAndCancelEachOther) {
    struct Step {
        KeyCode key;
        bool down;
        float vertical, horizontal;
    };
    // The rows run in order on one mapper, so a row's expected axes depend on the keys still held
    // from the rows above. With W and S both held, Vertical is 0. Letting go of W leaves S alone
    // and gives -1, and UpArrow then brings it back to 0.
    std::vector<Step> steps = {
        {KeyCode::W, true, 1, 0},        {KeyCode::S, true, 0, 0},        // opposite keys cancel
        {KeyCode::W, false, -1, 0},      {KeyCode::UpArrow, true, 0, 0},  // arrows drive the same axes
        {KeyCode::S, false, 1, 0},       {KeyCode::D, true, 1, 1},
        {KeyCode::UpArrow, false, 0, 1}, {KeyCode::D, false, 0, 0},
    };
    for (const auto& s : steps) {
        if (s.down)
            m.KeyDown(w.world, s.key);
        else
            m.KeyUp(w.world, s.key);
        // The axes are read after a step, so the expected values are those of the frame that
        // follows the key change.
        w.Step();
        EXPECT_EQ(Axis("Vertical"), s.vertical) << KeyName(s.key) << (s.down ? " down" : " up");
        EXPECT_EQ(Axis("Horizontal"), s.horizontal) << KeyName(s.key) << (s.down ? " down" : " up");
    }
}

TEST_F(MapperFixture, AButtonStaysDownWhileAnyOfItsSourcesIsHeld) {
    m.KeyDown(w.world, KeyCode::F);  // melee on the keyboard
    w.Step();
    EXPECT_TRUE(CPI::GetButtonDown("MeeleButton"));
    // The pad press is reported before the key release, and both fall in the same frame. At no
    // point is the button without a source, so no release may be seen until the pad lets go too.
    m.PadButtonDown(w.world, "x");  // and on the pad
    m.KeyUp(w.world, KeyCode::F);
    w.Step();
    EXPECT_TRUE(CPI::GetButton("MeeleButton")) << "the pad still holds it";
    EXPECT_FALSE(CPI::GetButtonUp("MeeleButton"));
    m.PadButtonUp(w.world, "x");
    w.Step();
    EXPECT_TRUE(CPI::GetButtonUp("MeeleButton"));
    // F was released a step earlier than the pad button, so its key-up edge may already have
    // passed. Either the edge or a key that is no longer held satisfies the check.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F) || !Input::GetKey(KeyCode::F)) << "the raw key follows too";
}

TEST_F(MapperFixture, TheMouseFiresUnlessThePressLandsOnTheUI) {
    // The last argument says whether the press landed on the UI.
    m.MouseButtonDown(w.world, 0, true);
    w.Step();
    // ButtonExists is asked first so that GetButton is not called for a name nobody has
    // registered. Both an unregistered and an unpressed button pass.
    EXPECT_FALSE(CPI::ButtonExists("RobotGunFire") && CPI::GetButton("RobotGunFire"))
        << "a HUD click fires nothing";
    // The UI press has to end before the same mouse button can go down again, this time off the
    // UI.
    m.MouseButtonUp(w.world, 0);
    m.MouseButtonDown(w.world, 0, false);
    w.Step();
    EXPECT_TRUE(CPI::GetButton("RobotGunFire"));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(MapperFixture, SticksAndMouseLookDriveTheCameraAxes) {
    // The stick's up direction is negative while Vertical counts forward as positive, so -1 here
    // must read as 1 below.
    m.PadAxis(w.world, "lefty", -1);  // stick up
    m.PadAxis(w.world, "rightx", 0.5f);
    w.Step();
    EXPECT_EQ(Axis("Vertical"), 1);
    // One stick value reaches two axes, the camera axis and the mouse axis, both unscaled at 0.5.
    EXPECT_EQ(Axis("Horizontal Camera"), 0.5f);
    EXPECT_EQ(Axis("Mouse X"), 0.5f);
    // Centring the stick leaves the mouse as the sole source of look, so the values below can't
    // contain a leftover 0.5.
    m.PadAxis(w.world, "rightx", 0);
    m.MouseLook(w.world, {20, -10});
    w.Step();
    // Taking the scale from a default MouseLook keeps the test valid when that setting is tuned.
    // The signs pass through unchanged: 20 pixels give 20 * unit and -10 give -10 * unit.
    float unit = MouseLook().unitsPerPixel;
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 20 * unit);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), -10 * unit);
    EXPECT_EQ(Axis("Horizontal Camera"), 0) << "the mouse turns the camera once, by the mouse axes";
    EXPECT_EQ(Axis("Vertical Camera"), 0);
    m.MouseLook(w.world, {0, 0});
    w.Step();
    EXPECT_EQ(Axis("Mouse X"), 0) << "no motion, no look";
    // The left stick has been held at -1 since the start of the test, so Vertical returns to 0
    // through ReleaseAll and nothing else.
    m.ReleaseAll(w.world);
    w.Step();
    EXPECT_EQ(Axis("Vertical"), 0);
}

TEST_F(MapperFixture, BoundKeysClickUIButtonsAndToggleOverlays) {
    std::vector<std::string> clicks;
    Button *pause = nullptr, *car = nullptr;
    w.Build([&] {
        pause = &w.Create("PauseButton").AddComponent<Button>();
        pause->onClick.AddListener([&] { clicks.push_back("pause"); });
        // The set holds a single button, so the key for the first transformation has something to
        // click and the key for the second has not.
        auto& set = w.Create("RobotTransformationButtons");
        auto& toCar = w.Create("ToCar", &set.transform);
        car = &toCar.AddComponent<Button>();
        car->onClick.AddListener([&] { clicks.push_back("car"); });
    });
    m.KeyDown(w.world, KeyCode::Escape);
    m.KeyDown(w.world, KeyCode::Escape);  // a repeat clicks nothing more
    m.KeyDown(w.world, KeyCode::Alpha1);
    m.KeyDown(w.world, KeyCode::Alpha2);  // no second transformation button
    m.KeyDown(w.world, KeyCode::F1);
    // No world step comes before this check: the listeners have to run inside KeyDown. Five key
    // calls yield two clicks, since the repeat, the missing second button and F1 add none.
    EXPECT_EQ(clicks, (std::vector<std::string>{"pause", "car"}));
    // Asking takes the toggle away, so the first call reports the F1 press and the second finds
    // nothing. An overlay whose key was not pressed reports false.
    EXPECT_TRUE(m.TakeOverlayToggle("help"));
    EXPECT_FALSE(m.TakeOverlayToggle("help")) << "once a press";
    EXPECT_FALSE(m.TakeOverlayToggle("debug"));
}

TEST(ButtonFinder, FindsPressableButtonsByNameOrPlace) {
    TestWorld w;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *locked = nullptr;
    w.Build([&] {
        a = &w.Create("ResumeButton").AddComponent<Button>();
        auto& set = w.Create("CarTransformationButtons");
        auto& row = w.Create("Row", &set.transform);
        b = &w.Create("ToRobot", &row.transform).AddComponent<Button>();
        locked = &w.Create("ToTiger", &row.transform).AddComponent<Button>();
        c = &w.Create("ToFlying", &set.transform).AddComponent<Button>();
        // A CanvasGroup that is not interactable blocks the button below it, although that
        // button's own flag is still on.
        auto& faded = w.Create("Faded");
        faded.AddComponent<CanvasGroup>().interactable = false;
        w.Create("FadedButton", &faded.transform).AddComponent<Button>();
    });
    // Locking ToTiger shifts the numbering: pressable buttons are counted, not children, so the
    // second one in the set is ToFlying.
    locked->interactable = false;
    struct Case {
        std::string target;
        Button* found;
    };
    // A target may list alternatives split by "|", so Missing falls through to ResumeButton. A
    // leading "*" lets TransformationButtons match CarTransformationButtons, and ">2" picks the
    // second pressable button below it at any depth. Without a number the first is taken. A number
    // past the end, a blocked button and an empty target all give null.
    std::vector<Case> cases = {
        {"ResumeButton", a},
        {"Missing|ResumeButton", a},
        {"*TransformationButtons>1", b},
        {"*TransformationButtons", b},
        {"*TransformationButtons>2", c},
        {"*TransformationButtons>3", nullptr},
        {"ToTiger", nullptr},
        {"FadedButton", nullptr},
        {"*Faded>1", nullptr},
        {"", nullptr},
    };
    for (const auto& k : cases) EXPECT_EQ(FindPressable(w.world, k.target), k.found) << k.target;
    // The three are ResumeButton, ToRobot and ToFlying. The locked button and the one in the faded
    // group don't count.
    EXPECT_EQ(PressableButtons(w.world).size(), 3u);
}

TEST(Bindings, EveryKeyNameIsAKeyAndTheHelpListsEveryBinding) {
    for (const auto& b : Bindings())
        for (const auto& k : b.keys) EXPECT_NE(KeyCodeFromName(k), KeyCode::None) << b.action << ": " << k;
    const auto lines = BindingHelpLines();
    // The help lines are pairs of action and keys, so they load straight into a map. Looking up a
    // missing action with [] yields an empty string, which makes the comparisons below fail
    // instead of crash.
    std::map<std::string, std::string> help(lines.begin(), lines.end());
    for (const auto& b : Bindings()) EXPECT_TRUE(help.count(b.action)) << b.action;
    EXPECT_EQ(help["Fly up"], "I") << "the flying car's own keys are listed";
    EXPECT_EQ(help["Turn right (flying)"], "L");
    EXPECT_EQ(help["Turn the camera"], "mouse with the right mouse button held, pad rightx, pad righty");
    EXPECT_TRUE(help.count("Web")) << "the web shooter the robot reads";
    EXPECT_TRUE(IsBoundButton("Jump"));
    EXPECT_TRUE(IsBoundAxis("Horizontal Camera"));
    // Vertical is an axis, and the button query must not accept axis names.
    EXPECT_FALSE(IsBoundButton("Vertical"));
}
// A 300-pixel drag turns the robot's camera about as far as other
// third-person games do (30 to 60 degrees), not most of a turn.
TEST_F(MapperFixture, AMouseDragTurnsTheCameraAModerateAngle) {
    float degrees = 0;
    for (int frame = 0; frame < 10; ++frame) {  // 30 pixels a frame
        m.MouseLook(w.world, {30, 0});
        w.Step();
        // Both ways of turning are summed, so a drag that fed the two axes at once would show up
        // as too large an angle. The mouse axis is already an amount of motion for the frame,
        // while the camera axis is a rate and needs the frame time.
        degrees += Axis("Mouse X") * ThirdPersonCamera().mouseSensitivity +
                   Axis("Horizontal Camera") * ThirdPersonCamera().turnSpeed * Time::deltaTime();
    }
    EXPECT_GE(degrees, 30);
    EXPECT_LE(degrees, 60);
}
}  // namespace
