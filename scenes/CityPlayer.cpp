// The robot form at the city's start, its camera and control set, its skins,
// and the props of its celebration.
#include "common/DeactiveDelay.h"
#include "platform/engine/GameObject.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/city/CityGenerator.h"
#include "session/GameManager.h"

namespace {
void Skin(GameObject& robot, const char* part, const std::shared_ptr<Material>& material) {
    if (Transform* t = robot.transform.Find(std::string("Model/") + part))
        if (auto* renderer = t->gameObject->GetComponent<Renderer>()) renderer->SetSharedMaterial(material);
}

GameObject& Confetti(const std::string& name, Transform& parent, Vector3 offset, Color color) {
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

// A ring of cheering figures around the robot.
GameObject& Crowd(const std::string& name, Transform& parent) {
    GameObject& crowd = GameObject::Create(name, &parent);
    for (int i = 0; i < 8; ++i) {
        GameObject& fan = GameObject::Create("Fan" + std::to_string(i + 1), &crowd.transform);
        float angle = 45.0f * i * Mathf::Deg2Rad;
        fan.transform.SetLocalPosition({6 * std::sin(angle), 0.9f, 6 * std::cos(angle)});
        auto& look = fan.AddComponent<Renderer>();
        look.shape = PrimitiveShape::Capsule;
        look.color = Color(0.3f + 0.08f * i, 0.5f, 0.9f - 0.08f * i, 1);
    }
    crowd.SetActive(false);
    return crowd;
}
}  // namespace

void BuildCityPlayer(GameManager& hub, const CityLayout& city) {
    RobotFormOptions options;
    options.position = city.playerStart;
    options.heading = city.playerStartHeading;
    options.crosshair = hub.Crosshair;
    GameObject& robot = MakeRobotForm(options);
    GameObject& camera = MakeRobotCamera(robot);
    camera.GetComponent<Camera>()->farClipPlane = 300;  // the fly-through's end opens it to 1000
    hub.RobotPlayer = &robot;
    hub.ActivePlayer = &robot;
    hub.RobotCamera = &camera;
    hub.TPI = robot.GetComponent<ThirdPersonInput>();

    hub.RobotBodyMaterial->SetColor(Color::white());  // the parts keep their own paint
    hub.RobotHeadMaterial->SetColor(Color::white());
    Skin(robot, "Torso", hub.RobotBodyMaterial);
    Skin(robot, "Head", hub.RobotHeadMaterial);

    // The celebration: a front camera, confetti and a crowd, all hidden until a quest is done.
    GameObject& frontCam = GameObject::Create("RobotFrontCam", &robot.transform);
    frontCam.transform.SetLocalPosition({0, 1.6f, 4});
    frontCam.transform.SetLocalEulerAngles({5, 180, 0});
    frontCam.AddComponent<Camera>().depth = 1;
    frontCam.SetActive(false);
    hub.RobotFrontCam = &frontCam;
    hub.confetti1 = &Confetti("confetti1", robot.transform, {-3, 0, 3}, Color(1, 0.2f, 0.3f, 1));
    hub.confetti2 = &Confetti("confetti2", robot.transform, {3, 0, 3}, Color(0.2f, 1, 0.3f, 1));
    hub.confetti3 = &Confetti("confetti3", robot.transform, {-3, 0, -3}, Color(0.3f, 0.4f, 1, 1));
    hub.confetti4 = &Confetti("confetti4", robot.transform, {3, 0, -3}, Color(1, 0.9f, 0.2f, 1));
    hub.Audiance = &Crowd("Audiance", robot.transform);
    GameObject& shield = Confetti("EnergyShield", robot.transform, {0, 1, 0}, Color(0.3f, 0.6f, 1, 1));
    shield.AddComponent<DeactiveDelay>().LifeTime = 2;  // a burst around the robot as the energy comes back
    hub.EnergyShield = &shield;
    hub.PowerUpParticle = &Confetti("PowerUpParticle", robot.transform, {0, 1, 0}, Color(0.4f, 0.9f, 1, 1));

    GameObject& arrow = GameObject::Create("DirectionArrow");
    auto& arrowLook = arrow.AddComponent<Renderer>();
    arrowLook.shape = PrimitiveShape::Box;
    arrowLook.color = Color(1, 0.85f, 0.1f, 1);
    arrow.transform.SetLocalScale({0.3f, 0.3f, 1.5f});
    arrow.SetActive(false);
    hub.DirectionArrow = &arrow;
}
