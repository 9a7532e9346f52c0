/*
 * Computes UI rectangles on demand from the anchors, with no cached layout. LayoutIn climbs to the
 * root, which covers the screen in canvas units, and places each element inside its parent's
 * scaled rectangle on the way back. Pixels appear only in ScreenRect, which multiplies by the root
 * canvas's scale factor.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"

namespace {
RectTransform* ParentRect(const RectTransform& rt) {
    Transform* parent = rt.transform().Parent();
    // A parent without a RectTransform ends the chain, so its child is laid out as a root.
    return parent ? parent->gameObject->GetComponent<RectTransform>() : nullptr;
}

float ScaleFactorOf(const RectTransform& rt) {
    const RectTransform* root = &rt;
    while (RectTransform* p = ParentRect(*root)) root = p;
    Canvas* canvas = root->GetComponent<Canvas>();
    // Layout divides the screen by this factor, so zero or less falls back to 1.
    return canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
}

struct Layout {
    Rect unscaled;  // before the local scale, in canvas units
    Rect scaled;
};

Layout LayoutIn(const RectTransform& rt, float scaleFactor) {
    RectTransform* parentRt = ParentRect(rt);
    if (!parentRt) {
        // A root element (a canvas) covers the screen.
        Rect screen{0, 0, Screen::width() / scaleFactor, Screen::height() / scaleFactor};
        return {screen, screen};
    }
    Rect parent = LayoutIn(*parentRt, scaleFactor).scaled;
    Vector2 lo = parent.min() + rt.anchorMin * Vector2(parent.width, parent.height);
    Vector2 hi = parent.min() + rt.anchorMax * Vector2(parent.width, parent.height);
    Vector2 size = (hi - lo) + rt.sizeDelta;
    // In a parent spanning 0 to 200, with anchors and pivot at 0.5, position 10 and size 100, the
    // pivot lands at 110 and the left edge at 60.
    Vector2 pivotPoint = lo + (hi - lo) * rt.pivot + rt.anchoredPosition;
    Vector2 min = pivotPoint - size * rt.pivot;
    Rect unscaled{min.x, min.y, size.x, size.y};
    Vector3 s = rt.transform().LocalScale();
    Vector2 scaledSize = size * Vector2(s.x, s.y);
    // Scaling keeps the pivot still: in that example a scale of 2 gives width 200 from 10.
    Vector2 scaledMin = pivotPoint - scaledSize * rt.pivot;
    return {unscaled, Rect{scaledMin.x, scaledMin.y, scaledSize.x, scaledSize.y}};
}
}  // namespace

Rect RectTransform::rect() const {
    Rect r = LayoutIn(*this, ScaleFactorOf(*this)).unscaled;
    // The origin is this element's own pivot: width 100 at pivot 0.5 starts at -50. The local
    // scale is left out.
    return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Rect RectTransform::ScreenRect() const {
    float sf = ScaleFactorOf(*this);
    Rect r = LayoutIn(*this, sf).scaled;
    return {r.x * sf, r.y * sf, r.width * sf, r.height * sf};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    RectTransform* parentRt = ParentRect(*this);
    float sf = ScaleFactorOf(*this);
    float parentSize = 0;
    if (parentRt) {
        Rect p = LayoutIn(*parentRt, sf).scaled;
        parentSize = axis == 0 ? p.width : p.height;
    }
    // Layout adds the anchors' span back, so it is subtracted here: size 150 in a parent of 200
    // with anchors 0 and 1 stores -50.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::Publish(Publisher<RectTransform>& p) {
    p.Field("anchoredPosition", &RectTransform::anchoredPosition).Field("sizeDelta", &RectTransform::sizeDelta);
}
