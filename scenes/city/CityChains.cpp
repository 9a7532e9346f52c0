/*
 * Walks a square's outline in equal steps, and shifts points of such an outline square to their
 * side. Neither function keeps any state.
 */
#include "scenes/city/CityChains.h"

#include <algorithm>
#include <cmath>

std::vector<Vector3> SquareLoop(Vector3 centre, float half, float spacing) {
    const Vector3 corners[4] = {centre + Vector3(-half, 0, half), centre + Vector3(half, 0, half),
                                centre + Vector3(half, 0, -half), centre + Vector3(-half, 0, -half)};
    // Rounding up keeps a step within the spacing: half 27.5 and spacing 10 give 55 / 10 = 5.5, so
    // 6 steps a side and 24 points.
    int steps = std::max(1, static_cast<int>(std::ceil(2 * half / std::max(spacing, 0.1f))));
    std::vector<Vector3> points;
    points.reserve(4 * steps);
    for (int side = 0; side < 4; ++side) {
        Vector3 from = corners[side], to = corners[(side + 1) % 4];
        // The side's end is left out, since the next side starts there.
        for (int s = 0; s < steps; ++s)
            points.push_back(from + (to - from) * (static_cast<float>(s) / steps));
    }
    return points;
}

Vector3 PushedOut(Vector3 point, Vector3 centre, float metres) {
    const Vector3 d = point - centre;
    const float half = std::max(std::abs(d.x), std::abs(d.z));
    constexpr float kOnSide = 1e-3f;
    Vector3 moved = point;
    // At a corner both tests pass, so the point moves on both axes; the tolerance absorbs rounding
    // from the interpolation.
    if (std::abs(d.x) >= half - kOnSide) moved.x += d.x >= 0 ? metres : -metres;
    if (std::abs(d.z) >= half - kOnSide) moved.z += d.z >= 0 ? metres : -metres;
    return moved;
}
