#include "platform/physics/CameraClearance.h"

#include <algorithm>

#include "platform/physics/Physics.h"

float ClearDistance(Vector3 from, Vector3 direction, float wanted, float radius, int layerMask, float nearest) {
    if (wanted <= 0) return 0;
    RaycastHit hit;
    if (!Physics::SphereCast(from, radius, direction, hit, wanted, layerMask, QueryTriggerInteraction::Ignore))
        return wanted;
    return std::clamp(hit.distance, std::min(nearest, wanted), wanted);
}

float FollowDistance(float current, float clear, float outSpeed, float step) {
    if (clear <= current) return clear;
    return std::min(clear, current + outSpeed * step);
}
