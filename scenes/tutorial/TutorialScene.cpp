#include "scenes/tutorial/TutorialScene.h"

#include "combat/CharacterShootingController.h"
#include "frontend/Loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/forms/FormScene.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "session/GameManager.h"
#include "session/QuorvaneDataManager.h"
#include "tutorial/TrainingTarget.h"

using formscene::Shape;

namespace {
constexpr float kGroundSize = 120;

// A floor, a low wall round it and a row of practice targets ahead of the start.
std::vector<Ref<TrainingTarget>> BuildTrainingGround() {
    GameObject& ground = GameObject::Create("TrainingGround");
    GameObject& floor = Shape("Floor", ground.transform, PrimitiveShape::Box, {0, -0.5f, 0},
                              {kGroundSize, 1, kGroundSize}, Color(0.32f, 0.38f, 0.34f, 1));
    AddSolidBox(floor, Vec3::one);
    const float half = kGroundSize * 0.5f;
    const struct {
        const char* name;
        Vector3 position, scale;
    } walls[] = {{"NorthWall", {0, 1, half}, {kGroundSize, 2, 1}},
                 {"SouthWall", {0, 1, -half}, {kGroundSize, 2, 1}},
                 {"EastWall", {half, 1, 0}, {1, 2, kGroundSize}},
                 {"WestWall", {-half, 1, 0}, {1, 2, kGroundSize}}};
    for (const auto& wall : walls)
        AddSolidBox(Shape(wall.name, ground.transform, PrimitiveShape::Box, wall.position, wall.scale,
                          Color(0.55f, 0.55f, 0.5f, 1)),
                    Vec3::one);
    // Six units ahead of the start, one straight under the crosshair. They
    // stand for enemies: the robot's attacks treat them as such.
    std::vector<Ref<TrainingTarget>> targets;
    for (int i = 0; i < 5; ++i) {
        GameObject& target =
            Shape("Target" + std::to_string(i + 1), ground.transform, PrimitiveShape::Cylinder,
                  {-8.0f + 4.0f * i, 1, -4}, {0.8f, 1, 0.8f}, Color(0.85f, 0.3f, 0.2f, 1));
        target.tag = "Enemy";
        AddSolidBox(target, {1, 2, 1});
        auto& practice = target.AddComponent<TrainingTarget>();
        practice.TargetRenderer = target.GetComponent<Renderer>();
        targets.push_back(&practice);
    }
    return targets;
}
}  // namespace

void BuildTutorialScene() {
    if (!QuorvaneDataManager::Instance) MakeRemoteDataManager();
    MakeGlobalTimer();
    CityLayout layout;
    layout.size = {kGroundSize, 20, kGroundSize};
    layout.playerStart = {0, 0, -10};
    BuildTrainingGround();

    GameManager& hub = BuildCityCore(layout, {.flyThrough = false}).hub;
    hub.TutorialActive = true;  // no session: the lesson drives the hub
    BuildCityPlayer(hub, layout);
    BuildPlayerForms(hub);
    BuildCitySound(hub);

    // The tutorial's robot fights with its own ray-cast gun: its slot is
    // beyond the third-person guns, which stay lowered.
    if (GameObject* robot = hub.RobotPlayer.get()) {
        AddRobotMelee(*robot, true);
        if (GameObject* camera = hub.RobotCamera.get()) {
            CharacterShootingController& gun = AddRobotRayGun(*robot, *camera);
            // Letting go of the trigger leaves the camera where it rests.
            if (auto* view = camera->GetComponent<ThirdPersonCamera>()) gun.ReleasedCameraDistance = view->distance;
        }
    }

    // No start popup here: the interface is up from the start, the controls wait for the lesson.
    if (GameObject* master = hub.MasterUserInterface.get()) master->SetActive(true);
    if (GameObject* controls = hub.AllControls.get()) controls->SetActive(false);
    hub.UserControlsTutorial = hub.AllControls;
    // The steps offer the transformations they teach; the flying car, taken
    // on with the ordinary transformation, offers no way out of its lesson.
    if (GameObject* buttons = hub.RobotTransformationButtons.get()) buttons->SetActive(false);
    if (GameObject* buttons = hub.FlyingCarTransformationButtons.get()) buttons->SetActive(false);
    GameObject& noWayOut = GameObject::Create("TutorialFlyingCarTransformationButtons");
    noWayOut.SetActive(false);
    hub.FlyingCarTransformationButtons = &noWayOut;
    // Over the HUD, under the screens (pause, failure), whose buttons come first.
    GameObject& panels = ui::Canvas("TutorialCanvas", 5);
    BuildTutorialPanels(hub, panels.transform);

    hub.Loader = MakeLoader(GameScenes::City, false).gameObject;
}
