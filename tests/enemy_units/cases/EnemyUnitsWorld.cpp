/*
 * Sets up a session world with the hub opened first, since the pieces built after it are hooked
 * into that hub, and gives the tests queries on the hub, the log and the pools.
 */
#include "tests/enemy_units/cases/EnemyUnitsWorld.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/police/PoliceUnits.h"
#include "tests/support/WorldPieces.h"

EnemyUnitsWorld::EnemyUnitsWorld(bool navMesh) {
    hub = &s.OpenLaterVisit({.withRobot = false, .quests = 1});
    // One Build for all, so the hub has its player and spawn points before these objects awake.
    Build([&] {
        MakeGround(s.test, {.side = 400, .flatMesh = true, .navMesh = navMesh});
        player = &MakeStandInPlayer(s.test);  // kinematic: moved by the tests only
        hub->ActivePlayer = player;

        BuildWantedHud(*hub);
        hub->PoliceSpawnPoints = &MakePoliceSpawnPoints(s.test);
    });
    Step();
}

GameObject& EnemyUnitsWorld::Wall(Vector3 center, Vector3 size) {
    GameObject* wall = nullptr;
    Build([&] {
        wall = &s.test.Create("Wall");
        wall->layer = Layers::Building;
        wall->AddComponent<BoxCollider>().size = size;
        wall->transform.SetPosition(center);
    });
    return *wall;
}

int EnemyUnitsWorld::LogCount(const std::string& line) const { return s.test.log.Count(line); }

int EnemyUnitsWorld::StarsLit() const {
    return static_cast<int>(std::count_if(hub->WantedLevelStars.begin(), hub->WantedLevelStars.end(),
                                          [](const Ref<GameObject>& star) { return star && star->ActiveSelf(); }));
}

bool EnemyUnitsWorld::InPool(const std::vector<Ref<GameObject>>& pool, const GameObject& unit) const {
    // Exactly one: a unit put back twice fails as surely as a missing one. The cast only suits
    // Ref's constructor; nothing is changed.
    return std::count(pool.begin(), pool.end(), Ref<GameObject>(const_cast<GameObject*>(&unit))) == 1;
}
