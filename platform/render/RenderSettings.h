// The scene's look: the sky material, fog and ambient light. Each scene starts
// from the defaults; the app draws the sky in the sky material's colour.
#pragma once
#include <memory>

#include "platform/engine/Color.h"
#include "platform/render/Material.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    std::shared_ptr<Material> skybox;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // The colour the app paints the sky with: the sky material's "_Tint", else
    // its "_Color", else a plain sky blue when there is no sky material.
    Color SkyColor() const;

    // The current world's settings.
    static RenderSettings& Current();
};
