/*
 * Checks the arithmetic of UI layout: the clamping of an image's fill amount, and the screen
 * rectangle computed from anchors, pivot, position, size, scale and the canvas's scale factor. The
 * layout test reuses one canvas, panel and child and changes them step by step, so each check
 * depends on the settings left by those before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

TEST(Image, FillAmountIsClampedToZeroOne) {
    TestWorld w;
    auto& image = w.Create("HealthBar").AddComponent<Image>();
    struct Case {
        float set, reads;
    };
    // NaN compares false with both limits, so a plain clamp would let it through; it has to read
    // as 0.
    for (auto [set, reads] : {Case{1.4f, 1}, {0.5f, 0.5f}, {-0.2f, 0}, {0, 0}, {1, 1}, {NAN, 0}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), reads) << "set " << set;
    }
}

TEST(RectTransform, LaysOutThroughAnchorsPivotPositionAndSize) {
    TestWorld w;
    Screen::SetSize(1000, 500);
    GameObject& canvas = w.Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& panel = w.Create("Panel", &canvas.transform);
    auto& p = panel.AddComponent<RectTransform>();
    // The anchors span x 500 to 1000 and y 0 to 500. The size delta takes 100 off each, half on
    // either side, which gives {550, 50, 400, 400}.
    p.anchorMin = {0.5f, 0};
    p.anchorMax = {1, 1};
    p.sizeDelta = {-100, -100};  // a 50-pixel margin all round inside the right half
    GameObject& child = w.Create("Child", &panel.transform);
    auto& c = child.AddComponent<RectTransform>();

    EXPECT_EQ(canvas.GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1000, 500})) << "a root canvas covers the screen";
    EXPECT_EQ(p.ScreenRect(), (Rect{550, 50, 400, 400}));

    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    const Case cases[] = {
        // centred, 100 x 100
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {700, 200, 100, 100}},
        // bottom-left corner, pivot at its own corner, moved in by 10
        {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {40, 20}, {560, 60, 40, 20}},
        // top-right corner, pivot top-right
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {910, 430, 40, 20}},
        // stretched across the bottom, 30 high
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {550, 50, 400, 30}},
    };
    // Results are in screen pixels, though the child is placed inside the panel. The panel's
    // top-right corner is at (950, 450), so a 40 x 20 child with its pivot there starts at (910,
    // 430).
    for (const Case& k : cases) {
        c.anchorMin = k.anchorMin;
        c.anchorMax = k.anchorMax;
        c.pivot = k.pivot;
        c.anchoredPosition = k.position;
        c.sizeDelta = k.size;
        Rect r = c.ScreenRect();
        EXPECT_EQ(r, k.expected) << "got " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }

    child.transform.SetLocalScale({2, 2, 1});
    c.anchorMin = c.anchorMax = c.pivot = {0.5f, 0.5f};
    c.anchoredPosition = {0, 0};
    c.sizeDelta = {100, 100};
    EXPECT_EQ(c.ScreenRect(), (Rect{650, 150, 200, 200})) << "scaled about the pivot";
    EXPECT_EQ(c.rect(), (Rect{-50, -50, 100, 100})) << "its own rectangle is before the scale";

    canvas.GetComponent<Canvas>()->scaleFactor = 2;  // canvas units are two pixels
    child.transform.SetLocalScale({1, 1, 1});
    // The canvas is now 500 x 250 units. The panel runs from 250 + 50 = 300 to 450 units across,
    // which is 600 to 900 pixels.
    EXPECT_EQ(p.ScreenRect(), (Rect{600, 100, 300, 300})) << "the margins are canvas units";

    c.SetSizeWithCurrentAnchors(0, 80);
    c.anchorMin = {0, 0};
    c.anchorMax = {1, 0};
    // The anchors now stretch over the parent's 150 units, so the size delta has to become 80 -
    // 150 = -70 for a width of 80.
    c.SetSizeWithCurrentAnchors(0, 80);
    EXPECT_FLOAT_EQ(c.rect().width, 80);
}
