// The civilian tests' world: flat ground, a hub whose active player is a
// plain "Player" box that the test moves by hand, and builders for waypoint
// loops, district spawners and civilians.
#pragma once
#include <string>
#include <vector>

#include "population/LifeSpawner.h"
#include "population/WayPoint.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

class CivilianHealth;
class HumanAI;

class CivilianWorld {
public:
    CivilianWorld();

    TestWorld test;
    GameManager* hub = nullptr;
    GameObject* player = nullptr;

    void Step(int frames = 1) { test.Step(frames); }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }
    void PlacePlayer(Vector3 position) { player->transform.SetPosition(position); }

    // `count` waypoints on a line along +z from `start`, 5 m apart, each linked
    // to its neighbours (a closed loop when asked), under `parent`.
    std::vector<WayPoint*> Chain(int count, Vector3 start, Transform* parent = nullptr, bool loop = false);
    // A spawner of `members` civilians with `spawnPoints` child waypoints; its
    // container stands apart, at the spawner's place, not among its children.
    LifeSpawner& District(int spawnPoints, int members, Vector3 at = {0, 0, 0});
    // A civilian of the city's template, standing at `at` and walking toward +z.
    CivilianHealth& Civilian(Vector3 at, bool hostile = false);
    static HumanAI& Mind(CivilianHealth& civilian);
};

// The civilians under a spawner's container (not the bodies they left), in the order they were created.
std::vector<GameObject*> Members(LifeSpawner& spawner);
