/*
 * Measures a path corner to corner; fewer than two corners give 0.
 */
#include "platform/navigation/NavMeshPath.h"

float NavMeshPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
    return total;
}
