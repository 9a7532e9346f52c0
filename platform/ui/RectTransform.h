// The layout of a UI element: anchors in its parent's rectangle, a pivot, a
// position of the pivot from the anchors and a size beyond the anchors' span.
// Screen rectangles are in pixels, (0,0) at the bottom left.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};  // the pivot's offset from the anchors' reference point
    Vector2 sizeDelta{100, 100};     // the size beyond the span of the anchors

    // The rectangle in the parent's frame, relative to the parent's pivot.
    Rect rect() const;
    // The rectangle on screen: the parent's rectangle (the screen, for a root
    // canvas, in units of its scale factor) laid out through the anchors,
    // pivot, position and size, and scaled about the pivot by the transform's
    // local scale.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

    // Sets the size along one axis (0 x, 1 y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors and size filling the parent.
    void Stretch();

    static void Publish(Publisher<RectTransform>& p);
};
