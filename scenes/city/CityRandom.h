// The city's own seeded generator (SplitMix64), so a seed gives the same city
// on every machine and building it draws nothing from the run's generator.
#pragma once
#include <cstdint>

class CityRandom {
public:
    explicit CityRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 (inclusive) to 1 (exclusive).
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // lo (inclusive) to hi (exclusive); lo when the range is empty.
    int Range(int lo, int hi) {
        return hi > lo ? lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo)) : lo;
    }
    bool Chance(float p) { return Value() < p; }

private:
    uint64_t state_;
};
