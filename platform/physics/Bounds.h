// An axis-aligned box in world space.
#pragma once
#include "platform/engine/Mathf.h"

// Stores a box as centre and half size and derives its corners on demand, so the two fields cannot
// disagree. The tests include the boundary: boxes that merely touch intersect.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // Grows the box to hold the point.
    void Encapsulate(Vector3 p) {
        // A box from -1 to 1 in x given a point at 3 becomes centre 1, extent 2. A default box
        // already holds the origin, so growing one keeps the origin inside.
        Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};
