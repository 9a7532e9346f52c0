/*
 * Builds the world the enemy tests run in, then helps them advance its clock and reach its droids.
 * The constructor puts ground, hub, robot and finder together in one Build call, with the spawner
 * and its container added on request. Tests then step frames and look at the result through the
 * public pointers. A droid made by Droid() has no parent, so Droids() and ActiveDroids(), which
 * walk the container, see only what the spawner put there.
 */
#include "tests/enemies/cases/EnemiesWorld.h"

#include <algorithm>

#include "enemies/creatures/CutMeshOnDeath.h"
#include "platform/engine/Time.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "scenes/enemies/EnemyScene.h"
#include "session/PrefKeys.h"
#include "tests/support/WorldPieces.h"

EnemiesWorld::EnemiesWorld(const EnemiesOptions& options) {
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through: the hub's checks run from the start
    test.Build([&] {
        MakeGround(test, {.flatMesh = true, .navMesh = true});

        hub = &test.Create("GameManager").AddComponent<GameManager>();
        robot = &MakeStandInPlayer(test, {.name = "RobotPlayer", .radius = 0.5f, .body = StandInOptions::Body::None});
        hub->RobotPlayer = robot;
        hub->ActivePlayer = robot;
        hub->PlayerRobotMode = true;

        finder = &test.Create("RandomPointOnNavMesh").AddComponent<RandomPointOnNavMesh>();
        finder->radius = 30;
        finder->minDistance = 10;
        finder->AttachTo(robot);
        hub->RandomPoint = finder;

        // Without the spawner, container and spawner stay null. Droids() then returns an empty
        // list, but Count() reads through spawner and may be called only in a world built with it.
        if (!options.spawner) return;
        GameObject& s = test.Create("EnemiesSpawner");
        container = &test.Create("Droids", &s.transform);
        spawner = &s.AddComponent<EnemiesSpawnScript>();
        spawner->maximumAIToSpawn = options.maximumAIToSpawn;
        spawner->Container = container;
        if (options.droidTemplates)
            for (int scheme = 0; scheme < 3; ++scheme)
                spawner->EnemiesTemplates.push_back({"Droid", [scheme]() -> GameObject& {
                                                         // scheme is captured by value because the spawner
                                                         // calls this after the loop has ended. Schemes 0, 1
                                                         // and 2 give Droid1, Droid2 and Droid3.
                                                         return droids::MakeDroid("Droid" + std::to_string(scheme + 1),
                                                                                  nullptr, scheme);
                                                     }});
    });
}

float EnemiesWorld::Now() const { return Time::time(); }

// The small margin absorbs float rounding in the summed frame times, so a clock a hair short of
// the target does not run one frame too many. A target already passed runs no frame.
void EnemiesWorld::StepTo(float seconds) {
    while (Now() + 1e-4f < seconds) Step();
}

GameObject& EnemiesWorld::Droid(const std::string& name, Vector3 at, bool isDroid) {
    GameObject* droid = nullptr;
    test.Build([&] {
        droid = &droids::MakeDroid(name, nullptr, 0, isDroid);
        droid->transform.SetPosition(at);
    });
    Step();  // its first frame: the bridge takes its creature
    return *droid;
}

std::vector<GameObject*> EnemiesWorld::Droids() const {
    std::vector<GameObject*> out;
    if (!container) return out;
    for (Transform* child : container->transform.Children()) out.push_back(child->gameObject);
    return out;
}

int EnemiesWorld::ActiveDroids() const {
    const std::vector<GameObject*> all = Droids();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](GameObject* d) { return d->ActiveSelf(); }));
}

// Both accessors dereference the component unchecked, so the object must carry it, as the droids
// made here do.
CreatureAI& CreatureOf(GameObject& droid) { return *droid.GetComponent<CreatureAI>(); }
CutMeshOnDeath& CutOf(GameObject& droid) { return *droid.GetComponent<CutMeshOnDeath>(); }

// The droid stays active when this returns. Its cut comes only after CutMeshOnDeath::CutDelay, so
// callers step past that before they look for the result.
void Kill(GameObject& droid) { CutOf(droid).TakeDamage(100000, false); }
