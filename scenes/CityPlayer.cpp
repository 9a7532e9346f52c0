// The robot form at the city's start, its camera and control set, its skins,
// and the props of its celebration.
#include "common/DeactiveDelay.h"
#include "platform/engine/GameObject.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/WebPieces.h"
#include "session/GameManager.h"

namespace {
void Skin(GameObject& robot, const char* part, const std::shared_ptr<Material>& material) {
    if (GameObject* look = BodyPartLook(robot, part))
        if (auto* renderer = look->GetComponent<Renderer>()) renderer->SetSharedMaterial(material);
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
    BuildRobotAddOns(hub, robot);
    BuildRobotWebShooter(robot, camera);

    hub.RobotBodyMaterial->SetColor(Color::white());  // the parts keep their own paint
    hub.RobotHeadMaterial->SetColor(Color::white());
    // The skin's textures paint the body and arms in the robot's colour, the head in its trim.
    for (const char* part : {"Torso", "LeftArm", "RightArm"}) Skin(robot, part, hub.RobotBodyMaterial);
    Skin(robot, "Head", hub.RobotHeadMaterial);

    GameObject& shield = ParticleBurst("EnergyShield", robot.transform, {0, 1, 0}, Color(0.3f, 0.6f, 1, 1));
    shield.AddComponent<DeactiveDelay>().LifeTime = 2;  // a burst around the robot as the energy comes back
    hub.EnergyShield = &shield;
    BuildCelebrations(hub);

    GameObject& arrow = GameObject::Create("DirectionArrow");
    auto& arrowLook = arrow.AddComponent<Renderer>();
    arrowLook.shape = PrimitiveShape::Box;
    arrowLook.color = Color(1, 0.85f, 0.1f, 1);
    arrow.transform.SetLocalScale({0.3f, 0.3f, 1.5f});
    arrow.SetActive(false);
    hub.DirectionArrow = &arrow;
}
