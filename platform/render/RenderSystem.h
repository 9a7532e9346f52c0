// The render module: the screen size the app reports (cameras' aspect, UI
// layout), the scene's render settings, and the per-frame step of the
// particle systems, after the per-frame callbacks.
#pragma once
#include <vector>

#include "platform/engine/Module.h"
#include "platform/render/RenderSettings.h"

class ParticleSystem;

class RenderSystem : public Module {
public:
    float screenWidth = 1280;
    float screenHeight = 720;
    RenderSettings settings;

    // The current world's render module.
    static RenderSystem& Current();

    void Update(float step) override;
    void SceneUnloading() override { settings = RenderSettings{}; }

    // A camera shake: the picture trembles by up to `amplitude` metres, dying
    // away over `seconds`; a stronger shake takes over a weaker one. Only the
    // drawing moves; the cameras the game reads stay put.
    void AddShake(float amplitude, float seconds = 0.35f);
    Vector3 ShakeOffset() const;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

private:
    std::vector<ParticleSystem*> particleSystems_;
    float shake_ = 0, shakeFade_ = 0, shakeTime_ = 0;
};

// Shortcuts to the screen size of the current world.
namespace Screen {
float width();
float height();
void SetSize(float width, float height);
}  // namespace Screen
