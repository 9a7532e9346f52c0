// The city's look: the sun, the four skies of the sky button (day, night,
// rain, storm), the weather layers that ride with the player, the road
// material with its dry and wet textures, and the skins of the forms.
#include "platform/engine/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/environment/EnvironmentPieces.h"
#include "session/GameManager.h"

namespace {
std::shared_ptr<Material> Sky(const std::string& name, Color tint) {
    auto sky = Material::Create("Skybox/Procedural", name);
    sky->SetColor("_Tint", tint);
    return sky;
}

// A weather layer: particles falling around the player, hidden until a sky asks for it.
GameObject& WeatherLayer(const std::string& name, Transform& parent, float rate, float speed, Color color) {
    GameObject& layer = GameObject::Create(name, &parent);
    layer.transform.SetLocalPosition({0, 12, 0});
    auto& particles = layer.AddComponent<ParticleSystem>();
    particles.main.startSpeed = speed;
    particles.main.startLifetime = 1.5f;
    particles.main.startSize = 0.08f;
    particles.main.startColor = color;
    particles.main.gravityModifier = 1;
    particles.shape.radius = 15;
    particles.emission.rateOverTime = rate;
    layer.SetActive(false);
    return layer;
}
}  // namespace

void BuildCityEnvironment(GameManager& hub, const CityLayout& city) {
    // The city's own sun is the one the sky cycle turns off at night; a
    // second one would keep the streets lit.
    Transform* citySun = city.root ? city.root->transform.Find("Sun") : nullptr;
    if (citySun) {
        hub.Light = citySun->gameObject;
    } else {
        GameObject& sun = GameObject::Create("Light");
        sun.transform.SetEulerAngles({50, -30, 0});
        auto& light = sun.AddComponent<Light>();
        light.type = LightType::Directional;
        light.intensity = 1.1f;
        light.color = Color(1, 0.96f, 0.88f, 1);
        hub.Light = &sun;
    }

    // Far hills and a skyline round the city, the country fading into the haze.
    RenderSettings& look = RenderSettings::Current();
    look.horizon.enabled = true;
    look.horizon.ground = Color(0.4f, 0.5f, 0.3f, 1);
    look.horizon.skyline = Color(0.34f, 0.38f, 0.46f, 1);
    look.horizon.skylineHeight = 3.5f;
    look.fog = true;
    look.fogMode = FogMode::Linear;
    look.fogStartDistance = 160;
    look.fogEndDistance = 700;
    // The storm's wet road: darker, and shining with the lamps and the sky.
    look.surfaces["RoadWet"] = SurfaceLook{Color(0.42f, 0.44f, 0.5f, 1), 0.5f};

    hub.SkyboxMaterial = {Sky("DaySky", Color(0.45f, 0.68f, 0.95f, 1)), Sky("NightSky", Color(0.03f, 0.04f, 0.12f, 1)),
                          Sky("RainSky", Color(0.45f, 0.5f, 0.56f, 1)), Sky("StormSky", Color(0.2f, 0.22f, 0.28f, 1))};
    hub.SkyboxString = {"Day", "Night", "Rain", "Storm"};
    hub.Skyboxsprite = {"SkyDay", "SkyNight", "SkyRain", "SkyStorm"};

    // Children 0, 1 and 2: drizzle, downpour, and the storm's spray.
    GameObject& weather = GameObject::Create("RainEffects");
    WeatherLayer("Drizzle", weather.transform, 150, 8, Color(0.7f, 0.75f, 0.85f, 0.6f));
    WeatherLayer("Downpour", weather.transform, 600, 14, Color(0.65f, 0.7f, 0.8f, 0.7f));
    WeatherLayer("StormSpray", weather.transform, 250, 20, Color(0.85f, 0.88f, 0.95f, 0.5f));
    // Child 3: the passing showers of the weather cycle.
    GameObject& showers = WeatherLayer("Showers", weather.transform, 1400, 4, Color(0.72f, 0.76f, 0.86f, 0.75f));
    ParticleSystem::MainModule& drops = showers.GetComponent<ParticleSystem>()->main;
    drops.startSize = 0.12f;
    drops.maxParticles = 3000;
    hub.RainEffects = &weather;

    // One road material for every road piece, so the sky can wet them all at once.
    auto road = Material::Create("Standard", "Road");
    road->SetColor(Color(0.22f, 0.22f, 0.24f, 1));
    hub.Road = road;
    hub.RoadTexture = {"RoadDry", "RoadWet"};
    if (GameObject* root = city.root.get()) {
        for (Renderer* piece : root->GetComponentsInChildren<Renderer>(true))
            if (piece->gameObject->CompareTag(CityTags::Road)) piece->SetSharedMaterial(road);
    }

    BuildCitySkins(hub);
    BuildCityWeather(hub, city, showers);
    BuildCityProps(city);
    BuildCitySpinners(city);
}
