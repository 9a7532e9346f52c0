// The enemy units' world: a later visit to the city's hub with its wanted
// stars, four police spawn points along x (10, 30, 50 and 70 m: the second
// nearest is at 30 m), a flat ground and a player form standing at the origin.
// With `navMesh` the ground carries a navigation mesh for the hunters.
#pragma once
#include <string>

#include "session/GameManager.h"
#include "tests/session/SessionWorld.h"

class EnemyUnitsWorld {
public:
    explicit EnemyUnitsWorld(bool navMesh = false);

    SessionWorld s;
    GameManager* hub = nullptr;
    GameObject* player = nullptr;

    void Step(int frames = 1) { s.Step(frames); }
    void StepSeconds(float seconds) { s.StepSeconds(seconds); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000) {
        return s.StepUntil(condition, maxFrames);
    }
    // Builds objects as a scene does, awakened when `build` returns.
    void Build(const std::function<void()>& build) { s.test.Build(build); }
    // A static wall between two points on the ground.
    GameObject& Wall(Vector3 center, Vector3 size);
    int LogCount(const std::string& line) const;
    int StarsLit() const;
    bool InPool(const std::vector<Ref<GameObject>>& pool, const GameObject& unit) const;
};
