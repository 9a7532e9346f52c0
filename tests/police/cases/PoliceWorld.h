// The police tests' world: a hub with its stars, title flash and four spawn
// points on a line from the player (10, 30, 50 and 70 m out along x, so the
// second nearest is at 30 m), and, when asked, a ground with its navigation
// mesh for the cars to drive on.
#pragma once
#include <array>
#include <string>

#include "scenes/police/PoliceUnits.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

class PoliceCarAI;
class PoliceCarHealth;

class PoliceWorld {
public:
    explicit PoliceWorld(bool ground = false);

    TestWorld test;
    GameManager* hub = nullptr;
    GameObject* player = nullptr;
    std::array<GameObject*, 5> stars{};
    GameObject* title = nullptr;  // the title flash

    void Step(int frames = 1) { test.Step(frames); }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000) {
        return test.StepUntil(condition, maxFrames);
    }

    // A unit of the level's pool with a police vehicle's health and nothing else.
    GameObject& StandInUnit(const std::string& name, int level);
    // The city's car of the level's pool.
    GameObject& Car(const std::string& name, int level, PatrolCrew crew);
    // How many stars show, and whether exactly the first `lit` do.
    int StarsLit() const;
    bool FirstStarsLit(int lit) const;
    std::vector<Ref<GameObject>>& Pool(int level) { return *hub->PolicePool(level); }
    bool InPool(int level, const GameObject& unit);
};

PoliceCarAI& AI(GameObject& car);
PoliceCarHealth& HealthOf(GameObject& unit);
