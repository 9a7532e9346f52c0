// The run's one seeded generator: the same seed and input give the same run.
// Each world owns one; these functions draw from the current world's.
#pragma once
#include <cstdint>
#include <random>

#include "platform/engine/Mathf.h"

namespace Random {
using Generator = std::mt19937;
// The generator the functions draw from; null goes back to the one used while no world is current.
void Use(Generator* generator);
void InitState(uint32_t seed);
float Range(float minInclusive, float maxInclusive);
// Integers: the maximum is excluded, as the game's designers expect.
int Range(int minInclusive, int maxExclusive);
float Value();  // 0..1
Vector3 InsideUnitSphere();
Vector2 InsideUnitCircle();
}  // namespace Random
