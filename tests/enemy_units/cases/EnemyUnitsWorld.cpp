#include "tests/enemy_units/cases/EnemyUnitsWorld.h"

#include <algorithm>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/police/PoliceUnits.h"

EnemyUnitsWorld::EnemyUnitsWorld(bool navMesh) {
    hub = &s.OpenLaterVisit({.withRobot = false, .quests = 1});
    Build([&] {
        GameObject& ground = s.test.Create("Ground");
        ground.layer = Layers::Ground;
        ground.AddComponent<MeshCollider>().SetMesh(
            {{-200, 0, -200}, {200, 0, -200}, {200, 0, 200}, {-200, 0, 200}}, {0, 2, 1, 0, 3, 2});
        if (navMesh) s.test.Create("NavMesh").AddComponent<NavMeshSurface>();

        player = &s.test.Create("Player");
        player->tag = "Player";
        player->layer = Layers::Player;
        auto& body = player->AddComponent<Rigidbody>();
        body.isKinematic = true;  // moved by the tests only
        auto& capsule = player->AddComponent<CapsuleCollider>();
        capsule.height = 1.8f;
        capsule.radius = 0.4f;
        capsule.center = {0, 0.9f, 0};
        hub->ActivePlayer = player;

        BuildWantedHud(*hub);
        GameObject& spawns = s.test.Create("PoliceSpawnPoints");
        for (float x : {10.0f, 30.0f, 50.0f, 70.0f})
            s.test.Create("Spawn" + std::to_string(int(x)), &spawns.transform).transform.SetPosition({x, 0, 0});
        hub->PoliceSpawnPoints = &spawns;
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
    return std::count(pool.begin(), pool.end(), Ref<GameObject>(const_cast<GameObject*>(&unit))) == 1;
}
