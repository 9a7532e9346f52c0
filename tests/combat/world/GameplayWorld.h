// A gameplay scene for the combat and tutorial tests: the city scene itself,
// optionally with its hub in tutorial mode; and the robot alone with its melee
// on flat ground.
#pragma once
#include <memory>
#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

class CharacterCombatController;

struct GameplayOptions {
    bool tutorialActive = false;
    bool firstRunDone = true;  // "GamePlayFirstRun" already set: no fly-through
};

class GameplayWorld {
public:
    GameplayWorld();
    ~GameplayWorld();

private:
    std::unique_ptr<ServiceScope> services_;  // outlives the world below

public:
    TestWorld test;
    AnalyticsCapture analytics;

    World& world() { return test.world; }
    LogCapture& log() { return test.log; }
    void Step(int frames = 1) { test.Step(frames); }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }

    // The named on-screen controls, as the on-screen package sets them.
    void Press(const std::string& button);
    void Release(const std::string& button);

    // Builds the city scene, awakened; the next Step starts it.
    GameManager& BuildHub(const GameplayOptions& options = {});
    // The robot alone on flat ground, with its melee, awakened.
    GameObject& BuildRobot();
    // The same robot with its special moves, a kick button (hidden) for its
    // kick radius and, when asked, a dummy car parked across its path `carAhead` metres ahead.
    GameObject& BuildSpecialRobot(float carAhead = 0);
    // A static box on the world layer: ground, walls, targets.
    GameObject& Block(const std::string& name, Vector3 center, Vector3 size,
                      const std::string& tag = "Untagged");
};
