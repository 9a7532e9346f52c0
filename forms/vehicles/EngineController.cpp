/*
 * Keeps _speed between 0 and 1, rising while W is held and falling otherwise, and shows it as the
 * glow of the engine's particles. Awake gathers the materials and Update moves the value and
 * writes it to them. An index means the same system in EngineParticleSystems, _enginePsMaterials
 * and MaxParticleSystemsAlpha.
 */
#include "forms/vehicles/EngineController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

void EngineController::Publish(Publisher<EngineController>& p) {
    p.Op("UpdateColorBySpeed", &EngineController::UpdateColorBySpeed)
        .Field("_speed", &EngineController::_speed)
        .Field("_isButtonHold", &EngineController::_isButtonHold);
}

// A particle system draws with the renderer beside it; its material is the system's.
void EngineController::Awake() {
    _enginePsMaterials.clear();
    for (const Ref<ParticleSystem>& system : EngineParticleSystems) {
        Renderer* renderer = system ? system->GetComponent<Renderer>() : nullptr;
        if (renderer) renderer->material();  // its own copy: the glow of one car touches no other
        // A system without a renderer still gets an empty entry; leaving it out would shift later
        // systems onto the wrong alpha limit.
        _enginePsMaterials.push_back(renderer ? renderer->sharedMaterial() : nullptr);
    }
    // Applies the starting _speed at once, before the first Update.
    UpdateColorBySpeed();
}

void EngineController::Update() {
    if (Input::GetKeyDown(KeyCode::W)) _isButtonHold = true;
    if (Input::GetKeyUp(KeyCode::W)) _isButtonHold = false;
    // The rate is 1 per second: from 0, holding W for half a second gives 0.5, and two seconds
    // stop at 1.
    _speed = Mathf::Clamp01(_speed + (_isButtonHold ? Time::deltaTime() : -Time::deltaTime()));
    UpdateColorBySpeed();
}

void EngineController::UpdateColorBySpeed() {
    for (size_t i = 0; i < _enginePsMaterials.size(); ++i) {
        Material* material = _enginePsMaterials[i].get();
        if (!material) continue;
        // With _speed at 0.8 and a limit of 0.5 the result is 0.5; a system beyond the end of the
        // list may reach 1.
        float maxAlpha = i < MaxParticleSystemsAlpha.size() ? MaxParticleSystemsAlpha[i] : 1.0f;
        float a = Mathf::Clamp(_speed, 0.0f, maxAlpha);
        // Materials with this property take the value in all four channels of their tint, so they
        // darken as they fade. The others keep their colour and change in alpha alone.
        if (material->HasProperty("_ColorEdge")) {
            material->SetColor("_TintColor", Color(a, a, a, a));
        } else {
            Color c = material->color();
            c.a = a;
            material->SetColor(c);
        }
    }
}
