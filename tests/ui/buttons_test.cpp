/*
 * Checks how UI elements react to clicks and touches, and in what order they are drawn. The Screen
 * fixture sets up a stretched canvas and a Menu whose counters record which operations the buttons
 * called. Clicks arrive either directly, through Button::Click, or as pointer events sent to the
 * UISystem at a screen position, which has to find the element there. Draw order and touch order
 * are checked against the same things: sibling order, canvas sorting order and canvas groups.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "tests/support/TestWorld.h"

namespace {
// A menu's owner: its operations are bound to buttons by name.
class Menu : public Component {
public:
    int pauses = 0;
    std::vector<int> levels;
    void Pause() { pauses++; }
    void LoadLevel(int level) { levels.push_back(level); }
    // Maps the names used by AddListener to member functions. A name that is not listed here
    // cannot be bound, and the attempt ends in a log line.
    static void Publish(Publisher<Menu>& p) { p.Op("Pause", &Menu::Pause).Op("LoadLevel", &Menu::LoadLevel); }
};

// Gives each test its own world, canvas and menu. Both pointers refer to objects created through
// the world and are set in the constructor body, which runs after the members below are
// initialised.
class Screen : public ::testing::Test {
protected:
    Screen() {
        canvas = &w.Create("Canvas");
        canvas->AddComponent<RectTransform>().Stretch();
        canvas->AddComponent<Canvas>();
        menu = &w.Create("GameManager").AddComponent<Menu>();
    }

    // An image at a screen rectangle's centre (100 x 100), under a parent.
    GameObject& Element(const std::string& name, Vector2 centre, GameObject* parent = nullptr) {
        // A new element becomes the last sibling under its parent, so it covers the elements
        // created before it at the same place.
        GameObject& o = w.Create(name, &(parent ? parent : canvas)->transform);
        auto& rt = o.AddComponent<RectTransform>();
        // With both anchors in the parent's bottom-left corner, the anchored position counts from
        // that corner. Under a parent stretched over the screen it is therefore the screen
        // position: centre {100, 100} with size 100 gives the rectangle {50, 50, 100, 100}.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = {100, 100};
        o.AddComponent<Image>();
        return o;
    }
    // Every button made here calls Pause, so menu->pauses counts their clicks together. Tests that
    // must tell two buttons apart give the other one its own callable.
    Button& MakeButton(const std::string& name, Vector2 centre, GameObject* parent = nullptr) {
        auto& b = Element(name, centre, parent).AddComponent<Button>();
        b.onClick.AddListener(*menu, "Pause");
        return b;
    }
    // Press and release happen at the same point without a step between them, so a click has to
    // work from the pointer events alone.
    void Tap(Vector2 at) {
        UISystem::Current().PointerDown(0, at);
        UISystem::Current().PointerUp(0, at);
    }

    TestWorld w;
    GameObject* canvas = nullptr;
    Menu* menu = nullptr;
};
}  // namespace

TEST_F(Screen, ClickByNameCallsEveryListenerInOrder) {
    Button& b = MakeButton("PauseButton", {100, 100});
    std::vector<std::string> calls;
    b.onClick.AddListener([&] { calls.push_back("callable"); });
    // This listener is bound through the menu's game object instead of the component, and carries
    // a fixed argument that arrives in LoadLevel.
    b.onClick.AddListener(*menu->gameObject, "LoadLevel", 5);
    EXPECT_EQ(b.onClick.GetListenerCount(), 3);
    EXPECT_TRUE(Button::Click("PauseButton"));
    EXPECT_EQ(menu->pauses, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"callable"});
    EXPECT_EQ(menu->levels, std::vector<int>{5});

    b.onClick.RemoveAllListeners();
    // The click still succeeds: the result tells that the button could be clicked, not that
    // anything listened.
    EXPECT_TRUE(Button::Click("PauseButton"));
    EXPECT_EQ(menu->pauses, 1) << "no listeners left";
}

TEST_F(Screen, ClickThatCannotHappenDoesNothing) {
    struct Case {
        const char* what;
        std::function<void(Button&)> block;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
        {"group not interactable", [](Button& b) {
             // Blocks from the parent instead of the button itself, which is why each case gets a
             // group of its own.
             b.transform().Parent()->gameObject->AddComponent<CanvasGroup>().interactable = false;
         }},
    };
    for (const Case& k : cases) {
        GameObject& group = w.Create(std::string("Group ") + k.what, &canvas->transform);
        group.AddComponent<RectTransform>().Stretch();
        Button& b = MakeButton(std::string("Button ") + k.what, {300, 300}, &group);
        k.block(b);
        // Both ways in are tried, the direct click and the touch. The pause counter is never
        // reset, so a click that slips through in one case also fails the later ones.
        EXPECT_FALSE(b.Click()) << k.what;
        Tap({300, 300});
        EXPECT_EQ(menu->pauses, 0) << k.what;
        // The next case puts its button at the same point, so this one has to be gone before the
        // next touch.
        w.world.Destroy(group);
        w.Step();
    }

    Button& hidden = MakeButton("Hidden", {300, 300});
    hidden.gameObject->SetActive(false);
    // Lookup by name finds active objects only, so a hidden button is reported as missing instead
    // of as not clickable.
    EXPECT_FALSE(Button::Click("Hidden"));
    EXPECT_TRUE(w.log.Contains("Click: no active object named 'Hidden'"));
    Tap({300, 300});
    EXPECT_EQ(menu->pauses, 0) << "a hidden button takes no touch";

    Element("JustAPicture", {500, 500});
    EXPECT_FALSE(Button::Click("JustAPicture"));
    EXPECT_TRUE(w.log.Contains("Click: 'JustAPicture' has no button"));
}

TEST_F(Screen, ListenerOnADestroyedTargetIsSkipped) {
    Button& b = MakeButton("PauseButton", {100, 100});
    w.world.Destroy(*menu->gameObject);
    w.Step();
    // The button itself is fine, so the click counts as done even though its one listener has lost
    // its target.
    EXPECT_TRUE(b.Click());
    Menu& other = w.Create("Other").AddComponent<Menu>();
    b.onClick.AddListener(other, "NoSuchThing");
    b.Click();
    EXPECT_TRUE(w.log.ContainsFragment("Menu has no operation 'NoSuchThing'"));
}

TEST_F(Screen, TouchesGoToTheTopmostElement) {
    MakeButton("Under", {200, 200});
    Button& over = Element("Over", {200, 200}).AddComponent<Button>();  // a later sibling draws on top
    int overClicks = 0;
    over.onClick.AddListener([&] { overClicks++; });
    Tap({200, 200});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(menu->pauses, 0);

    // Moves Over behind Under. They cover the same area, so the same tap now reaches the other
    // button.
    over.transform().SetAsFirstSibling();
    Tap({200, 200});
    EXPECT_EQ(menu->pauses, 1);

    // A canvas with a higher sorting order covers the first whatever the order of creation.
    GameObject& popup = w.Create("Popup");
    popup.AddComponent<RectTransform>().Stretch();
    popup.AddComponent<Canvas>().sortingOrder = 5;
    Button& cover = Element("Cover", {200, 200}, &popup).AddComponent<Button>();
    int coverClicks = 0;
    cover.onClick.AddListener([&] { coverClicks++; });
    // Raised above its default but still below the popup's 5, so the two canvases are ordered by
    // number.
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    Tap({200, 200});
    EXPECT_EQ(coverClicks, 1);

    // A group that does not block touches lets them through to what is below.
    popup.AddComponent<CanvasGroup>().blocksRaycasts = false;
    // The popup is still drawn above, yet the touch passes through it to Under, the topmost button
    // of the first canvas, and the pause count goes from 1 to 2.
    Tap({200, 200});
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(menu->pauses, 2);

    // A text on a button does not swallow its touches.
    GameObject& label = w.Create("Label", &over.transform());
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Text>().text = "Pause";
    // Brings Over to the front again, now with the label filling it. The popup's group still lets
    // touches through, so the tap meets the label first.
    over.transform().SetAsLastSibling();
    Tap({200, 200});
    EXPECT_EQ(overClicks, 2);
}

TEST_F(Screen, ReleaseAwayFromTheButtonIsNoClick) {
    MakeButton("PauseButton", {100, 100});
    // Uses pointer 3 to show that a pointer other than 0 is tracked from press to release by its
    // own number.
    UISystem::Current().PointerDown(3, {100, 100});
    UISystem::Current().PointerMove(3, {400, 400});
    UISystem::Current().PointerUp(3, {400, 400});
    EXPECT_EQ(menu->pauses, 0);
    UISystem::Current().PointerDown(3, {100, 100});
    // The pointer is still on the button at this moment, so position alone would make this a
    // click; letting go of all pointers must cancel instead.
    UISystem::Current().ReleaseAllPointers();
    EXPECT_EQ(menu->pauses, 0) << "letting go of every pointer clicks nothing";
    EXPECT_FALSE(UISystem::Current().IsPointerDown(3));
}

TEST_F(Screen, DrawListIsBackToFrontWithGroupAlpha) {
    GameObject& hud = w.Create("HUD", &canvas->transform);
    hud.AddComponent<RectTransform>().Stretch();
    auto& group = hud.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    GameObject& bar = Element("Bar", {100, 100}, &hud);
    bar.GetComponent<Image>()->color = Color(1, 0, 0, 0.8f);
    GameObject& hidden = Element("Hidden", {100, 100}, &hud);
    hidden.SetActive(false);
    Element("Top", {300, 300});

    auto items = UISystem::Current().DrawList();
    // Only objects with a graphic that can be seen are listed: the canvas and HUD have none, and
    // the hidden element is left out, which leaves Bar and Top.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic->gameObject->name, "Bar");
    // The image's alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    EXPECT_EQ(items[0].rect, (Rect{50, 50, 100, 100}));
    EXPECT_EQ(items[1].graphic->gameObject->name, "Top");

    group.alpha = 0;
    // The faded group's items are dropped from the list instead of being listed with zero alpha,
    // so only Top remains.
    EXPECT_EQ(UISystem::Current().DrawList().size(), 1u) << "faded out: nothing to draw";
}

TEST_F(Screen, ButtonTintsItsGraphicByState) {
    Button& b = MakeButton("PauseButton", {100, 100});
    Image* image = b.GetComponent<Image>();
    b.targetGraphic = image;
    image->color = Color::red();
    b.interactable = false;
    // The tint follows the button's state on a step, so the drawn colour is read after one.
    w.Step();
    EXPECT_EQ(image->DrawColor(), Color::red() * b.disabledColor);
    EXPECT_EQ(image->color, Color::red()) << "the graphic's own colour is left to the game";
    b.interactable = true;
    w.Step();
    EXPECT_EQ(image->DrawColor(), Color::red());
}

// A canvas inside the HUD that overrides the sorting (a big map) draws over
// the HUD, later siblings too, and under a canvas sorted above it; it takes
// the touches before the HUD; and it shows only while its parents do.
TEST_F(Screen, ANestedCanvasThatOverridesTheSortingDrawsAndTakesTouchesInItsOwnOrder) {
    GameObject& map = w.Create("Map", &canvas->transform);
    map.AddComponent<RectTransform>().Stretch();
    auto& mapCanvas = map.AddComponent<Canvas>();
    // Without the override the map would be sorted with its siblings, and Joystick, created after
    // it, would cover it.
    mapCanvas.overrideSorting = true;
    mapCanvas.sortingOrder = 5;
    MakeButton("Close", {100, 100}, &map);
    Element("Joystick", {100, 100});  // a later sibling of the map, on the HUD
    GameObject& screens = w.Create("Screens");
    screens.AddComponent<RectTransform>().Stretch();
    screens.AddComponent<Canvas>().sortingOrder = 10;
    Element("Pause", {300, 300}, &screens);

    auto names = [](const std::vector<UIDrawItem>& items) {
        std::vector<std::string> out;
        for (const UIDrawItem& item : items) out.push_back(item.graphic->gameObject->name);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(UISystem::Current().DrawList()), (Names{"Joystick", "Close", "Pause"}));
    // The range includes its lower bound and excludes the upper one: the map's order 5 is missing
    // from (0, 5) and present in (5, 100), so two adjoining ranges draw each canvas once.
    EXPECT_EQ(names(UISystem::Current().DrawList(0, 5)), (Names{"Joystick"})) << "the canvases below the map";
    EXPECT_EQ(names(UISystem::Current().DrawList(5, 100)), (Names{"Close", "Pause"}));
    Tap({100, 100});
    EXPECT_EQ(menu->pauses, 1) << "the map's button, not the HUD's joystick over it in the hierarchy";

    canvas->SetActive(false);
    // Screens is a root of its own beside the HUD's canvas, so switching that canvas off does not
    // touch it.
    EXPECT_EQ(names(UISystem::Current().DrawList()), (Names{"Pause"})) << "hidden with the HUD";
}
