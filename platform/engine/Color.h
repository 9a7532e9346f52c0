// A colour with red, green, blue and alpha in 0..1 (values above 1 are allowed for HDR tints).
#pragma once
#include "platform/engine/Mathf.h"

// Combines four floats component by component without clamping, so sums and products may leave
// 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Black with alpha 0, unlike a default Color, whose alpha is 1.
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Component-wise interpolation, t clamped to 0..1.
    static Color Lerp(Color a, Color b, float t);

    Vector4 ToVector4() const { return {r, g, b, a}; }
    static Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha too: white times 0.5 is {0.5, 0.5, 0.5, 0.5}, so set a again where only the
    // brightness should change.
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Compares floats exactly, so colours reached by different arithmetic may be unequal in their
    // last bits.
    friend constexpr bool operator==(Color x, Color y) = default;
};
