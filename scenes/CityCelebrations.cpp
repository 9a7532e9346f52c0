// The props of each form's celebration after a completed quest: a front camera
// that looks back at the form, confetti and a cheering crowd, all hidden until
// the celebration shows them; and the robot's power-up burst.
#include "common/DeactiveDelay.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "session/GameManager.h"

namespace {
constexpr float kCrowdRadius = 7;

// A camera under the form, ahead of it and a little above, looking back so the
// confetti and the crowd behind the form are in view.
GameObject& CelebrationCamera(const std::string& name, GameObject& form, Vector3 localPosition) {
    GameObject& o = GameObject::Create(name, &form.transform);
    o.transform.SetLocalPosition(localPosition);
    o.transform.SetLocalEulerAngles({12, 180, 0});
    auto& view = o.AddComponent<Camera>();
    view.depth = 2;  // above the form's own camera and the intro fly-through shots (depth 1)
    view.farClipPlane = 300;
    o.SetActive(false);
    return o;
}

// The confetti of one form: two fountains beside it, or four around the robot.
void Confetti(std::initializer_list<Ref<GameObject>*> slots, const std::string& prefix, Transform& form, float spread) {
    const Vector3 places[] = {{-spread, 0, -spread}, {spread, 0, -spread}, {-spread, 0, spread}, {spread, 0, spread}};
    const Color colors[] = {Color(1, 0.2f, 0.3f, 1), Color(0.2f, 1, 0.3f, 1), Color(0.3f, 0.4f, 1, 1),
                            Color(1, 0.9f, 0.2f, 1)};
    int i = 0;
    for (Ref<GameObject>* slot : slots) {
        *slot = &ParticleBurst(prefix + std::to_string(i + 1), form, places[i], colors[i]);
        ++i;
    }
}
}  // namespace

GameObject& ParticleBurst(const std::string& name, Transform& parent, Vector3 offset, Color color) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(offset);
    auto& particles = o.AddComponent<ParticleSystem>();
    particles.main.startColor = color;
    particles.main.startSize = 0.15f;
    particles.main.startSpeed = 6;
    particles.main.gravityModifier = 0.5f;
    particles.emission.rateOverTime = 80;
    o.SetActive(false);
    return o;
}

GameObject& Crowd(const std::string& name, Transform& parent) {
    GameObject& crowd = GameObject::Create(name, &parent);
    // Behind the form and beside it, where the celebration camera looks.
    for (int i = 0; i < 8; ++i) {
        GameObject& fan = GameObject::Create("Fan" + std::to_string(i + 1), &crowd.transform);
        float angle = (-80.0f + 160.0f * i / 7) * Mathf::Deg2Rad;
        fan.transform.SetLocalPosition({kCrowdRadius * std::sin(angle), 0.9f, -kCrowdRadius * std::cos(angle)});
        auto& look = fan.AddComponent<Renderer>();
        look.shape = PrimitiveShape::Capsule;
        look.color = Color(0.3f + 0.08f * i, 0.5f, 0.9f - 0.08f * i, 1);
    }
    crowd.SetActive(false);
    return crowd;
}

void BuildCelebrations(GameManager& hub) {
    // Each form once: the robot's come with the robot, the others' with the forms.
    if (GameObject* robot = hub.RobotPlayer.get(); robot && !hub.RobotFrontCam) {
        hub.RobotFrontCam = &CelebrationCamera("RobotFrontCam", *robot, {0, 1.8f, 4.5f});
        Confetti({&hub.confetti1, &hub.confetti2, &hub.confetti3, &hub.confetti4}, "confetti", robot->transform, 3);
        hub.Audiance = &Crowd("Audiance", robot->transform);
        // One burst when the power-up ends, then it hides itself for the next one.
        GameObject& powerUp = ParticleBurst("PowerUpParticle", robot->transform, {0, 1, 0}, Color(0.4f, 0.9f, 1, 1));
        auto& burst = *powerUp.GetComponent<ParticleSystem>();
        burst.main.loop = false;
        burst.main.duration = 1;
        burst.main.startLifetime = 1.5f;
        powerUp.AddComponent<DeactiveDelay>().LifeTime = 2.5f;
        hub.PowerUpParticle = &powerUp;
    }
    if (GameObject* car = hub.CarPlayer.get(); car && !hub.CarFrontCam) {
        hub.CarFrontCam = &CelebrationCamera("CarFrontCam", *car, {0, 2.2f, 7});
        Confetti({&hub.carconfetti1, &hub.carconfetti2}, "carconfetti", car->transform, 3);
        hub.AudianceCar = &Crowd("AudianceCar", car->transform);
    }
    if (GameObject* flyer = hub.FlyingCarPlayer.get(); flyer && !hub.JetFrontCam) {
        hub.JetFrontCam = &CelebrationCamera("JetFrontCam", *flyer, {0, 2.2f, 7});
        Confetti({&hub.jetconfetti1, &hub.jetconfetti2}, "jetconfetti", flyer->transform, 3);
        hub.AudianceFlying = &Crowd("AudianceFlying", flyer->transform);
    }
    if (GameObject* tiger = hub.TigerPlayer.get(); tiger && !hub.LionFrontCam) {
        hub.LionFrontCam = &CelebrationCamera("LionFrontCam", *tiger, {0, 2, 5.5f});
        Confetti({&hub.Lionconfetti1, &hub.Lionconfetti2}, "Lionconfetti", tiger->transform, 2.5f);
        hub.Audiancelion = &Crowd("Audiancelion", tiger->transform);
    }
    if (GameObject* bike = hub.BikePlayer.get(); bike && !hub.BikeFrontCam) {
        hub.BikeFrontCam = &CelebrationCamera("BikeFrontCam", *bike, {0, 1.9f, 5});
        Confetti({&hub.BikeConfetti1, &hub.BikeConfetti2}, "BikeConfetti", bike->transform, 2);
    }
    if (GameObject* rickshaw = hub.RickshawPlayer.get(); rickshaw && !hub.RickshawFrontCamConfetti) {
        hub.RickshawFrontCamConfetti = &CelebrationCamera("RickshawFrontCamConfetti", *rickshaw, {0, 2.2f, 6});
        Confetti({&hub.RickshawConfetti1, &hub.RickshawConfetti2}, "RickshawConfetti", rickshaw->transform, 2.5f);
        hub.AudianceRickshaw = &Crowd("AudianceRickshaw", rickshaw->transform);
    }
}
