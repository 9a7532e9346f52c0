// An axis-aligned box in world space.
#pragma once
#include "platform/engine/Mathf.h"

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};  // half the size

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi);
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box to hold the point, or the other box.
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& other);
};
