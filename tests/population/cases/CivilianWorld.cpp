/*
 * Builds the scene pieces that the civilian tests share and returns references into the world they
 * live in. The constructor lays the ground, parks the player far off and makes the hub; District
 * and Civilian later add to that same world, and both take their waypoints from Chain. Objects are
 * made inside a Build call, and the builders pass the result out through a captured pointer.
 */
#include "tests/population/cases/CivilianWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "population/CivilianHealth.h"
#include "population/HumanAI.h"
#include "population/WayPointNavigator.h"
#include "scenes/population/PopulationScene.h"
#include "tests/support/WorldPieces.h"

CivilianWorld::CivilianWorld() {
    test.Build([&] {
        MakeGround(test, {.side = 400});
        // The player waits about 1414 m from the origin, so civilians built near it meet nobody
        // until a test calls PlacePlayer. With no collider and no body, it moves just when a test
        // moves it.
        player = &MakeStandInPlayer(test, {.collider = false,
                                           .body = StandInOptions::Body::None,
                                           .layer = Layers::Default,
                                           .at = {1000, 0, 1000}});
        GameObject& h = test.Create("GameManager");
        hub = &h.AddComponent<GameManager>();
        hub->ActivePlayer = player;
    });
}

std::vector<WayPoint*> CivilianWorld::Chain(int count, Vector3 start, Transform* parent, bool loop) {
    std::vector<WayPoint*> points;
    for (int i = 0; i < count; ++i) {
        GameObject& o = test.Create("WayPoint" + std::to_string(i), parent);
        o.transform.SetPosition(start + Vector3(0, 0, 5.0f * i));
        points.push_back(&o.AddComponent<WayPoint>());
    }
    for (int i = 0; i < count; ++i) {
        // The modulo closes the ring: with three points and loop set, point 2 leads to point 0,
        // and point 0 leads back to (0 + 3 - 1) % 3 = 2. Without loop, the first point has no
        // previous one and the last has no next one.
        if (i + 1 < count || loop) points[i]->NextWayPoint = points[(i + 1) % count];
        if (i > 0 || loop) points[i]->PreviousWayPoint = points[(i + count - 1) % count];
    }
    return points;
}

LifeSpawner& CivilianWorld::District(int spawnPoints, int members, Vector3 at) {
    LifeSpawner* made = nullptr;
    test.Build([&] {
        GameObject& district = test.Create("District");
        district.transform.SetPosition(at);
        Chain(spawnPoints, at, &district.transform, true);
        GameObject& container = test.Create("Members");
        container.transform.SetPosition(at);
        made = &district.AddComponent<LifeSpawner>();
        made->Traffic = {CivilianTemplates().front()};
        made->NumberToSpawn = members;
        made->SpawnerObject = &container;
        made->SpawnerDistance = 50;
    });
    return *made;
}

CivilianHealth& CivilianWorld::Civilian(Vector3 at, bool hostile) {
    CivilianHealth* made = nullptr;
    test.Build([&] {
        CivilianLook look;
        look.hostile = hostile;
        GameObject& civilian = MakeCivilian(look);
        civilian.transform.SetPosition(at);
        // The route is open and starts ahead: a civilian at z = 0 gets points at z = 20, 25 and
        // 30. The test of turning back relies on the first having none before it.
        std::vector<WayPoint*> route = Chain(3, at + Vector3(0, 0, 20));
        civilian.GetComponent<WayPointNavigator>()->CurrentWayPoint = route.front();
        made = civilian.GetComponent<CivilianHealth>();
    });
    return *made;
}

HumanAI& CivilianWorld::Mind(CivilianHealth& civilian) { return *civilian.Intelligence; }

std::vector<GameObject*> Members(LifeSpawner& spawner) {
    std::vector<GameObject*> out;
    for (int i = 0; i < spawner.SpawnerObject->transform.ChildCount(); ++i)
        if (GameObject* o = spawner.SpawnerObject->transform.GetChild(i)->gameObject; o->GetComponent<CivilianHealth>())
            out.push_back(o);
    return out;
}
