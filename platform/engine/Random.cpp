#include "platform/engine/Random.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(12345u);
    return gen;
}
// Uniform in [0, 1), computed by hand so every standard library gives the same run.
double Unit() { return Generator()() / 4294967296.0; }
}  // namespace

namespace Random {
void InitState(uint32_t seed) { Generator().seed(seed); }

float Range(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }

int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Unit() * static_cast<double>(hi - lo));
}

float Value() { return static_cast<float>(Unit()); }

Vector3 InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
}  // namespace Random
