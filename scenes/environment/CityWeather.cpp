// The weather: clear skies, then rain with its dim light and the lightning
// strokes of the thunder object, which flashes, rumbles and hides itself.
#include "audio/SoundManager.h"
#include "common/DeactiveDelay.h"
#include "common/ObjectSwitches.h"
#include "environment/ManualLightBehavior.h"
#include "environment/WeatherSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/environment/EnvironmentPieces.h"
#include "scenes/sound/ClipSynth.h"
#include "session/GameManager.h"

namespace {
Light& Directional(GameObject& o, Color color, float intensity) {
    auto& light = o.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = color;
    light.intensity = intensity;
    return light;
}

// A stroke: two quick flickers, then the long fade.
AnimationCurve LightningCurve() {
    return AnimationCurve{{0, 0}, {0.05f, 3.5f}, {0.12f, 0.6f}, {0.2f, 4.2f}, {0.5f, 1.2f}, {1, 0}};
}

GameObject& Thunder(Transform& parent, Quaternion heading) {
    GameObject& thunder = GameObject::Create("RainThunder", &parent);
    thunder.transform.SetRotation(heading);
    Light& stroke = Directional(thunder, Color(0.8f, 0.85f, 1, 1), 0);
    auto& flash = thunder.AddComponent<ManualLightBehavior>();
    flash.LightCurve = LightningCurve();
    flash.GraphScaleX = 0.7f;
    flash.GraphScaleY = 1;
    flash.lightSource = &stroke;
    auto& rumble = thunder.AddComponent<AudioSource>();
    rumble.clip = synth::Burst("Thunder", 2.5f, 38, 0.7f);
    rumble.playOnAwake = false;
    auto& onShow = thunder.AddComponent<OnEnableDisableGameObject>();
    onShow.onEnableGameObject.AddListener(flash, "Play");
    onShow.onEnableGameObject.AddListener(rumble, "Play");
    // Hidden again once the stroke has faded, so the next one shows it afresh.
    thunder.AddComponent<DeactiveDelay>().LifeTime = 1.2f;
    thunder.SetActive(false);
    return thunder;
}
}  // namespace

void BuildCityWeather(GameManager& hub, const CityLayout& city, GameObject& rain) {
    GameObject* sun = hub.Light.get();
    if (!sun) return;
    // The showers fall as streaks, straight down, not as drifting flakes.
    if (auto* drops = rain.GetComponent<ParticleSystem>()) {
        drops->renderer.renderMode = ParticleRenderMode::Stretch;
        drops->renderer.velocityScale = 0.045f;
        drops->main.startSize = 0.035f;
        drops->main.startSpeed = 0.6f;  // outward from the cloud: hardly any; gravity does the rest
        drops->main.gravityModifier = 2.2f;
        drops->main.startLifetime = 1.1f;
    }
    const Quaternion heading = sun->transform.Rotation();
    Transform* home = city.root ? &city.root->transform : nullptr;

    GameObject& skyLights = GameObject::Create("SkyLights", home);
    GameObject& dayLight = GameObject::Create("DayLight", &skyLights.transform);
    sun->transform.SetParent(&dayLight.transform);
    GameObject& rainLight = GameObject::Create("RainLight", &skyLights.transform);
    rainLight.transform.SetRotation(heading);
    // Dim enough that the street lamps come on under the clouds.
    Directional(rainLight, Color(0.62f, 0.68f, 0.8f, 1), 0.42f);
    rainLight.SetActive(false);
    hub.Light = &skyLights;  // night puts out both

    GameObject& weather = GameObject::Create("WeatherSystem", home);
    auto& cycle = weather.AddComponent<WeatherSystem>();
    cycle.DayLight = &dayLight;
    cycle.RainLight = &rainLight;
    cycle.Rain = {&rain};
    cycle.RainThunder = &Thunder(weather.transform, Quat::Euler(70, 20, 0));
    cycle.StartRainAfterMinutes = 180;
    cycle.RainTime = 60;
}
