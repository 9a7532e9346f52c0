// The run's one seeded generator: the same seed and input give the same run.
#pragma once
#include <cstdint>

#include "platform/engine/Mathf.h"

namespace Random {
void InitState(uint32_t seed);
float Range(float minInclusive, float maxInclusive);
// Integers: the maximum is excluded, as the game's designers expect.
int Range(int minInclusive, int maxExclusive);
float Value();  // 0..1
Vector3 InsideUnitSphere();
Vector2 InsideUnitCircle();
}  // namespace Random
