/*
 * Checks PilotHands, which turns wishes such as move, key, pad button or click into the device
 * events a player's hardware would send. Calls set what should be held, and Take, called once a
 * frame, returns the differences from what was said before. A click spans two frames, a press and
 * then a release. The click test feeds the events through ApplyDeviceEvent and a ControlMapper, so
 * it proves the path down to the UI button's listener.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/devices/ControlMapper.h"
#include "app/devices/DeviceEvent.h"
#include "app/pilot/PilotHands.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {
int Count(const std::vector<DeviceEvent>& events, DeviceKind kind) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const DeviceEvent& e) { return e.kind == kind; }));
}

// A canvas button 100 x 100 at (200, 150), and whether a cover lies over its middle.
struct ScreenWorld {
    TestWorld w;
    Button* button = nullptr;
    int clicks = 0;

    // The popup is created after the button under the same canvas, so it lies on top. It has an
    // image but no button, which is enough to block the click.
    explicit ScreenWorld(bool covered = false) {
        w.Build([&] {
            GameObject& canvas = w.Create("Canvas");
            canvas.AddComponent<RectTransform>().Stretch();
            canvas.AddComponent<Canvas>();
            button = &Element(canvas, "PauseButton", {200, 150}).AddComponent<Button>();
            button->onClick.AddListener([this] { ++clicks; });
            if (covered) Element(canvas, "Popup", {200, 150});
        });
    }
    GameObject& Element(GameObject& canvas, const std::string& name, Vector2 centre) {
        GameObject& o = w.Create(name, &canvas.transform);
        auto& rt = o.AddComponent<RectTransform>();
        // With both anchors in the canvas corner, anchoredPosition is a plain pixel position and
        // sizeDelta the full size, so the middle is known exactly.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = {100, 100};
        // The image is what makes the element something the pointer can land on.
        o.AddComponent<Image>();
        return o;
    }
};
}  // namespace

TEST(PilotHands, StickValuesAreWhatAControllerReports) {
    struct Case {
        float pushed, reported;
    };
    // Pushes of 0.19 fall in the dead zone and read 0. Others are rounded to the steps of a 16-bit
    // stick: 0.5 * 32767 is 16383.5, which becomes 16384, slightly more than half. Pushes beyond 1
    // either way are held at the end of the range.
    for (auto [pushed, reported] : {Case{0, 0}, {0.19f, 0}, {-0.19f, 0}, {0.5f, 16384 / 32767.0f},
                                    {1, 1}, {1.7f, 1}, {-3, -1}})
        EXPECT_FLOAT_EQ(PilotHands::PadValue(pushed), reported) << pushed;
}

TEST(PilotHands, EachFrameSaysOnlyWhatChanged) {
    PilotHands hands;
    EXPECT_TRUE(hands.Take().empty()) << "nothing held, nothing said";
    // The sideways 0.1 comes out as 0, the value the stick already has, so it adds no event and
    // the total is three.
    hands.Move(1, 0.1f);  // the small sideways push is inside the dead zone
    hands.Key(KeyCode::I, true);
    hands.PadButton("b", true);
    std::vector<DeviceEvent> first = hands.Take();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].kind, DeviceKind::PadAxis);
    EXPECT_EQ(first[0].name, "lefty");
    EXPECT_EQ(first[0].value, -1) << "forward is up on the stick";
    EXPECT_EQ(Count(first, DeviceKind::Key), 1);
    EXPECT_EQ(Count(first, DeviceKind::PadButton), 1);

    // The pilot repeats its wishes each frame; repeating them must not press anything again.
    hands.Move(1, 0.1f);
    hands.Key(KeyCode::I, true);
    EXPECT_TRUE(hands.Take().empty()) << "held the same: no events";

    // Letting go has to release what was held: the stick returns to 0, and the key and the pad
    // button each send an up event.
    hands.LetGo();
    std::vector<DeviceEvent> released = hands.Take();
    ASSERT_EQ(released.size(), 3u);
    // The down flag means nothing for a stick, so axis events are passed over here and the stick
    // is checked by its value below.
    for (const DeviceEvent& e : released) EXPECT_FALSE(e.kind != DeviceKind::PadAxis && e.down) << e.name;
    EXPECT_EQ(released[0].value, 0);
}

TEST(PilotHands, AClickPressesTheButtonsMiddleAndLetsGoOnTheNextFrame) {
    ScreenWorld s;
    ControlMapper mapper;
    PilotHands hands;
    ASSERT_TRUE(hands.Click(s.w.world, "PauseButton"));
    EXPECT_FALSE(hands.Click(s.w.world, "PauseButton")) << "one click at a time";
    std::vector<DeviceEvent> press = hands.Take();
    // The pointer moves to the spot first and presses second, as a real mouse would.
    ASSERT_EQ(press.size(), 2u);
    EXPECT_EQ(press[0].kind, DeviceKind::MouseMove);
    EXPECT_EQ(press[1].kind, DeviceKind::MouseButton);
    EXPECT_TRUE(press[1].down);
    EXPECT_EQ(press[1].position, Vector2(200, 150));
    for (const auto& e : press) ApplyDeviceEvent(s.w.world, mapper, e);
    s.w.Step();
    // The release comes from Take alone, with no further call to Click. The step in between lets
    // the game see the button held for a frame.
    std::vector<DeviceEvent> release = hands.Take();
    ASSERT_EQ(release.size(), 1u);
    EXPECT_FALSE(release[0].down);
    for (const auto& e : release) ApplyDeviceEvent(s.w.world, mapper, e);
    s.w.Step();
    // The listener is counted after the release has been applied, with press and release both on
    // the button.
    EXPECT_EQ(s.clicks, 1) << "the devices' click reached the button";
    EXPECT_TRUE(hands.Take().empty());
}

TEST(PilotHands, NoClickOnAButtonThatIsMissingOrCovered) {
    ScreenWorld covered(true);
    PilotHands hands;
    EXPECT_FALSE(hands.Click(covered.w.world, "PauseButton")) << "a popup lies over it";
    EXPECT_FALSE(hands.Click(covered.w.world, "NoSuchButton"));
    // A refused click must leave nothing queued, or a stray press would follow on a later frame.
    EXPECT_TRUE(hands.Take().empty());
}
