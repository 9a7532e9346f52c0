/*
 * Builds the scenes that the combat tests play in, either the whole city or one robot on flat
 * ground, and feeds them button input. Each builder creates its objects inside a single test.Build
 * call, so links and settings are in place before anything wakes. The builders return references
 * to objects that the world owns. Button presses go through the current InputSystem and hold until
 * Release is called.
 */
#include "tests/combat/world/GameplayWorld.h"

#include "platform/input/InputSystem.h"
#include "scenes/robot/RobotForm.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/services/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/SpecialParts.h"
#include "session/PrefKeys.h"

GameplayWorld::GameplayWorld() : services_(ServiceScope::InTemporaryDirectory()) {}

GameplayWorld::~GameplayWorld() = default;

void GameplayWorld::Press(const std::string& button) {
    InputSystem::Current().SetButtonDown(button);
}
void GameplayWorld::Release(const std::string& button) {
    InputSystem::Current().SetButtonUp(button);
}

GameObject& GameplayWorld::Block(const std::string& name, Vector3 center, Vector3 size,
                                 const std::string& tag) {
    GameObject& o = test.Create(name);
    o.transform.SetPosition(center);
    o.layer = Layers::Ground;
    o.tag = tag;
    o.AddComponent<BoxCollider>().size = size;
    return o;
}

GameManager& GameplayWorld::BuildHub(const GameplayOptions& options) {
    // Stored before the scene is built, so the city already finds its first run done when it
    // wakes.
    if (options.firstRunDone) PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);
    GameManager* made = nullptr;
    test.Build([&] {
        BuildCityScene();
        made = test.world.FindObjectOfType<GameManager>(true);
        made->TutorialActive = options.tutorialActive;  // before it wakes, as a scene would set it
    });
    return *made;
}

GameObject& GameplayWorld::BuildRobot() {
    GameObject* robot = nullptr;
    test.Build([&] {
        // One metre thick and centred at -0.5, so its top surface lies at y = 0.
        Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        robot = &MakeRobotForm({});
        MakeRobotCamera(*robot);
        AddRobotMelee(*robot, false);
    });
    return *robot;
}

GameObject& GameplayWorld::BuildSpecialRobot(float carAhead) {
    GameObject* robot = nullptr;
    test.Build([&] {
        Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        robot = &MakeRobotForm({});
        MakeRobotCamera(*robot);
        GameObject& kickButton = test.Create("KickButton");
        kickButton.SetActive(false);
        // The melee parts come first because the specials are added to what AddRobotMelee returns.
        AddRobotSpecials(AddRobotMelee(*robot, false), &kickButton);
        // The car is turned by 90 degrees to stand side-on to the robot, which faces along z.
        if (carAhead > 0) MakeDummyCar("DummyCar", {0, 0, carAhead}, 90, Color::red());
    });
    return *robot;
}
