// The six planes of a camera's view, each pointing inward: a sphere is in
// view unless it lies wholly behind one.
#pragma once
#include <array>

#include "platform/engine/Mathf.h"

struct Frustum {
    std::array<Vector4, 6> planes;

    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4& m = viewProjection;
        auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        for (Vector4& p : planes) p /= glm::length(Vector3(p));
    }
    bool Sees(Vector3 centre, float radius) const {
        for (const Vector4& p : planes)
            if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
        return true;
    }
};
