/*
 * Measures free camera distance with a sphere cast that ignores triggers; ClearestView applies
 * that measurement to each candidate offset in turn and stops at the first unobstructed one.
 */
#include "platform/physics/CameraClearance.h"

#include <algorithm>

#include "platform/physics/Physics.h"

float ClearDistance(Vector3 from, Vector3 direction, float wanted, float radius, int layerMask, float nearest) {
    if (wanted <= 0) return 0;
    RaycastHit hit;
    if (!Physics::SphereCast(from, radius, direction, hit, wanted, layerMask, QueryTriggerInteraction::Ignore))
        return wanted;
    // The lower bound is itself capped at wanted, as clamp needs ordered bounds: nearest 0.5 with
    // wanted 0.3 gives 0.3.
    return std::clamp(hit.distance, std::min(nearest, wanted), wanted);
}

float FollowDistance(float current, float clear, float outSpeed, float step) {
    if (clear <= current) return clear;
    return std::min(clear, current + outSpeed * step);
}

Vector3 ClearestView(Vector3 focus, std::span<const Vector3> offsets, float radius, int layerMask, float nearest) {
    Vector3 best = focus;
    // Starting below 0 lets even a reach of 0 count as a candidate; with no usable offset the
    // result stays at the focus.
    float bestReach = -1;
    for (Vector3 offset : offsets) {
        const float length = Vec3::Magnitude(offset);
        if (length < 1e-4f) continue;
        const Vector3 away = offset / length;
        const float reach = ClearDistance(focus, away, length, radius, layerMask, nearest);
        if (reach >= length) return focus + offset;
        // Strictly greater, so on a tie the earlier, preferred offset stays.
        if (reach > bestReach) {
            bestReach = reach;
            best = focus + away * reach;
        }
    }
    return best;
}
