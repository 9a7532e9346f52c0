// The scene's look: the sky material, fog, ambient light, the horizon drawn
// round the world, and how the named textures look on a surface. Each scene
// starts from the defaults; the app draws the sky in the sky material's colour.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/render/Material.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };

// What lies round the world out to the horizon: level ground (or sea) in
// `ground`, and a band of far silhouettes (hills and a skyline of towers, in
// `skyline`) up to `skylineHeight` degrees above it. The app draws it behind
// everything, blended into the sky's haze; at night the towers show lit windows.
struct HorizonSettings {
    bool enabled = false;
    Color ground{0.3f, 0.36f, 0.3f, 1};
    Color skyline{0.36f, 0.4f, 0.48f, 1};
    float skylineHeight = 4;  // degrees
    uint32_t seed = 1;        // where the towers stand
};

// How a surface with a texture of that name is drawn: its colour times
// `tint`, and `gloss` (0..1) of shine from the lights and the sky (a wet road).
struct SurfaceLook {
    Color tint = Color::white();
    float gloss = 0;
};

struct RenderSettings {
    std::shared_ptr<Material> skybox;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};  // with the horizon on, fog takes the horizon's haze instead
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    HorizonSettings horizon;
    std::map<std::string, SurfaceLook> surfaces;  // by main texture name

    // The colour the app paints the sky with: the sky material's "_Tint", else
    // its "_Color", else a plain sky blue when there is no sky material.
    Color SkyColor() const;
    // The look of a main texture; plain (white, no gloss) for one without an entry.
    SurfaceLook Surface(const std::string& texture) const;

    // The current world's settings.
    static RenderSettings& Current();
};
