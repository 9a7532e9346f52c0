// The enemy tests' world: a hub whose robot stands in the middle of a flat
// 200 m square with its navigation mesh, the random-point finder riding on
// the robot (points 10 to 30 m out), and, when asked, the ground spawner with
// the city's droid templates.
#pragma once
#include <string>
#include <vector>

#include "enemies/EnemiesSpawnScript.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

class CreatureAI;
class CutMeshOnDeath;
class RandomPointOnNavMesh;

struct EnemiesOptions {
    bool spawner = false;
    int maximumAIToSpawn = 4;
    bool droidTemplates = true;  // the city's droids; false: no templates at all
};

class EnemiesWorld {
public:
    explicit EnemiesWorld(const EnemiesOptions& options = {});

    TestWorld test;
    GameManager* hub = nullptr;
    GameObject* robot = nullptr;
    RandomPointOnNavMesh* finder = nullptr;
    EnemiesSpawnScript* spawner = nullptr;
    GameObject* container = nullptr;

    void Step(int frames = 1) { test.Step(frames); }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }
    // Seconds of game time since the world began.
    float Now() const;
    // Runs frames until `seconds` since the world began.
    void StepTo(float seconds);

    // One of the city's droids, standing `at` (not the spawner's).
    GameObject& Droid(const std::string& name, Vector3 at, bool isDroid = true);
    std::vector<GameObject*> Droids() const;  // the container's children
    int ActiveDroids() const;
    int Count() const { return spawner->currentSpawnedAICount; }
};

CreatureAI& CreatureOf(GameObject& droid);
CutMeshOnDeath& CutOf(GameObject& droid);
// A blow that kills a droid of any health.
void Kill(GameObject& droid);
