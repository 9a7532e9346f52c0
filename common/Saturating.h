// Sums of the game's counters (health, energy, points, coins, experience) that
// stop at the limits of int instead of wrapping: a huge pickup or hit must
// never turn a full bar into a negative one.
#pragma once
#include <climits>

// a + b, held to [INT_MIN, INT_MAX].
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

// a - b, held to [INT_MIN, INT_MAX].
constexpr int SaturatingSub(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT_MAX : INT_MIN;
    return difference;
}
