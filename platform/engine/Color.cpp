/*
 * Blends two colours linearly, channel by channel, alpha included.
 */
#include "platform/engine/Color.h"

Color Color::Lerp(Color a, Color b, float t) {
    // Unclamped, t = 2 would overshoot b.
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
