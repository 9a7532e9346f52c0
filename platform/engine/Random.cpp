/*
 * Turns 32-bit draws from one switchable generator into floats, integers and points, all by way of
 * Unit.
 */
#include "platform/engine/Random.h"

namespace {
Random::Generator fallback(12345u);
Random::Generator* current = &fallback;
// Uniform in [0, 1), computed by hand so every standard library gives the same run.
double Unit() { return (*current)() / 4294967296.0; }
}  // namespace

namespace Random {
// The generator is not owned: switch away before it is destroyed.
void Use(Generator* generator) { current = generator ? generator : &fallback; }
void InitState(uint32_t seed) { current->seed(seed); }

// The cast to float can round the highest draws up to 1, so hi itself can come out.
float Range(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }

int Range(int lo, int hi) {
    // An empty range takes no draw from the sequence.
    if (hi <= lo) return lo;
    // Truncation excludes hi: for 3 to 7, a draw of 0.99 gives 3 + 3 = 6.
    return lo + static_cast<int>(Unit() * static_cast<double>(hi - lo));
}

float Value() { return static_cast<float>(Unit()); }

// Points outside the sphere are drawn again, which keeps the spread even but makes the number of
// draws vary.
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
