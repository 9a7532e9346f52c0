// The engine's glow: the exhaust effects brighten over a second while the
// key W is held and fade over a second when it is let go, each up to its own
// greatest alpha.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

class Material;
class ParticleSystem;

class EngineController : public Component {
public:
    static constexpr float SpeedIntencity = 1.0f;  // not used

    // Set in the scene.
    std::vector<Ref<ParticleSystem>> EngineParticleSystems;
    std::vector<float> MaxParticleSystemsAlpha;  // one a system

    // Run-time.
    std::vector<std::shared_ptr<Material>> _enginePsMaterials;  // each system's own material, taken when created
    float _speed = 0;                           // 0 idle .. 1 full
    bool _isButtonHold = false;

    // Sets each material's alpha from the speed: "_TintColor" turns grey-white
    // on an edge-lit material, any other keeps its hue.
    void UpdateColorBySpeed();

    static void Publish(Publisher<EngineController>&);

protected:
    void Awake() override;
    void Update() override;
};
