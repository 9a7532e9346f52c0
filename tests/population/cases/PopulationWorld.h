// Flat ground with a navigation mesh, the session hub with its HUD and
// screens, and a stand-in player: a capsule tagged "Player" that the test
// moves by hand. The hub aims everyone at it.
#pragma once
#include <string>

#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

class PopulationWorld {
public:
    PopulationWorld();

    TestWorld test;
    GameManager* hub = nullptr;
    GameObject* player = nullptr;

    void Step(int frames = 1) { test.Step(frames); }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }
    // Moves the player; the physics sees it at the next step.
    void PutPlayer(Vector3 position);
    // A static box on the building layer: a wall between a gunman and the player.
    GameObject& Wall(Vector3 center, Vector3 size);
};
