/*
 * Works out the sky's colours from the daylight and builds the dome round the eye as coloured
 * quads: first the graded rings, then, with a horizon enabled, hills, towers and lit windows.
 * SceneRenderer draws these with the depth test off, so later quads cover earlier ones and the
 * order of the Quad calls is what puts towers before hills. The skyline comes from the seed alone,
 * so it is the same on every call.
 */
#include "app/gfx/SkyDome.h"

#include <array>
#include <cmath>

#include "app/gfx/GpuMeshes.h"

namespace {
constexpr int kSegments = 48;    // round the horizon
constexpr int kSilhouettes = 160;  // slices of the far band

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Angles are in degrees. Azimuth 0 looks along +z and 90 along +x; elevation 0 is level with the
// eye and 90 straight up.
Vector3 OnDome(Vector3 eye, float radius, float azimuth, float elevation) {
    float e = elevation * Mathf::Deg2Rad, a = azimuth * Mathf::Deg2Rad;
    return eye + Vector3(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)) * radius;
}

// A cheap repeatable hash in 0..1.
float Hash(uint32_t n) {
    // Relies on unsigned arithmetic wrapping round. The mask below keeps 31 bits, so the result is
    // never negative.
    n = (n << 13U) ^ n;
    n = n * (n * n * 15731U + 789221U) + 1376312589U;
    return static_cast<float>(n & 0x7fffffffU) / static_cast<float>(0x7fffffff);
}
}  // namespace

SkyLook LookOfSky(Color sky, float daylight) {
    // The haze is the sky washed out toward white by day, toward its own dark at night.
    Color washed = Mix(sky, Color(0.92f, 0.93f, 0.95f, 1), 0.55f);
    Color dusk = Mix(sky, Color(0.12f, 0.13f, 0.2f, 1), 0.5f);
    return {sky, Mix(dusk, washed, daylight), daylight};
}

void AddSkyDome(ColorTriangles& out, Vector3 eye, float radius, const SkyLook& look, const HorizonSettings& horizon) {
    struct Ring {
        float elevation;
        Color color;
    };
    // Night leaves a quarter of the ground colour. Without a horizon the lower half is plain haze.
    Color ground = horizon.enabled ? horizon.ground * (0.25f + 0.75f * look.daylight) : look.haze;
    ground.a = 1;
    Color groundHaze = Mix(ground, look.haze, 0.6f);
    // Ordered from straight down to straight up, since neighbours are joined into bands. The rings
    // crowd near elevation 0, where the colour changes fastest.
    const std::array<Ring, 8> rings{{{-90, ground},
                                     {-10, ground},
                                     {-1.5f, groundHaze},
                                     {0, look.haze},
                                     {4, Mix(look.haze, look.zenith, 0.2f)},
                                     {18, Mix(look.haze, look.zenith, 0.65f)},
                                     {45, look.zenith},
                                     {90, look.zenith}}};
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Ring &lo = rings[r], &hi = rings[r + 1];
        for (int s = 0; s < kSegments; ++s) {
            float a0 = 360.0f * s / kSegments, a1 = 360.0f * (s + 1) / kSegments;
            out.Quad({OnDome(eye, radius, a0, lo.elevation), lo.color}, {OnDome(eye, radius, a1, lo.elevation), lo.color},
                     {OnDome(eye, radius, a1, hi.elevation), hi.color}, {OnDome(eye, radius, a0, hi.elevation), hi.color});
        }
    }
    if (!horizon.enabled) return;

    // The far band: rolling hills everywhere, clusters of towers in a few directions.
    float dim = 0.2f + 0.8f * look.daylight;
    // Hills take more haze than towers, 55 percent against 35, so they look farther off.
    Color hills = Mix(horizon.skyline * dim, look.haze, 0.55f);
    Color towers = Mix(horizon.skyline * dim, look.haze, 0.35f);
    hills.a = towers.a = 1;
    Color lit{1.0f, 0.85f, 0.5f, 1};
    float band = radius * 0.98f;
    uint32_t seed = horizon.seed * 7919U;
    for (int i = 0; i < kSilhouettes; ++i) {
        float a0 = 360.0f * i / kSilhouettes, a1 = 360.0f * (i + 1) / kSilhouettes;
        float t0 = a0 * Mathf::Deg2Rad, t1 = a1 * Mathf::Deg2Rad;
        // The height is in degrees and stays between 0.08 and 0.48 of skylineHeight. Whole-number
        // factors of 3 and 7 make both waves repeat after a full turn, so the last slice meets the
        // first without a step.
        auto hill = [&](float t) {
            return horizon.skylineHeight * (0.28f + 0.12f * std::sin(3 * t + horizon.seed) + 0.08f * std::sin(7 * t));
        };
        out.Quad({OnDome(eye, band, a0, -3), hills}, {OnDome(eye, band, a1, -3), hills},
                 {OnDome(eye, band, a1, hill(t1)), hills}, {OnDome(eye, band, a0, hill(t0)), hills});
        // Towers stand where a slow wave of the seed says the town is.
        float town = std::sin(2 * t0 + static_cast<float>(seed % 17U)) + 0.6f * std::sin(5 * t0 + 1.3f);
        // Even inside a town, a slice whose hash is under 0.3 stays empty, which leaves gaps
        // between towers.
        if (town < 0.35f || Hash(seed + static_cast<uint32_t>(i)) < 0.3f) continue;
        // Between 0.45 and 1 times skylineHeight, from a hash offset of its own so height is not
        // tied to the gap test.
        float height = horizon.skylineHeight * (0.45f + 0.55f * Hash(seed + 101U + static_cast<uint32_t>(i)));
        // A slice is 2.25 degrees wide; trimming 0.27 from each side leaves a tower of 1.71.
        float inset = (a1 - a0) * 0.12f;
        float b0 = a0 + inset, b1 = a1 - inset;
        Vector3 p0 = OnDome(eye, band * 0.995f, b0, -3), p1 = OnDome(eye, band * 0.995f, b1, -3);
        out.Quad({p0, towers}, {p1, towers}, {OnDome(eye, band * 0.995f, b1, height), towers},
                 {OnDome(eye, band * 0.995f, b0, height), towers});
        if (look.daylight > 0.5f) continue;
        // Lit windows: a few specks up the tower.
        for (float e = 0.35f; e < height - 0.2f; e += 0.45f) {
            // Slice and height both enter the hash, so the pattern differs between towers and
            // between rows. Values under 0.45 leave a window dark.
            if (Hash(seed + static_cast<uint32_t>(i) * 31U + static_cast<uint32_t>(e * 10)) < 0.45f) continue;
            // The window is centred and w is half its width, so it covers 36 percent of the tower.
            // The loop's limit keeps its top, at e + 0.16, below the roof.
            float m = (b0 + b1) * 0.5f, w = (b1 - b0) * 0.18f;
            float r = band * 0.99f;
            out.Quad({OnDome(eye, r, m - w, e), lit}, {OnDome(eye, r, m + w, e), lit},
                     {OnDome(eye, r, m + w, e + 0.16f), lit}, {OnDome(eye, r, m - w, e + 0.16f), lit});
        }
    }
}
