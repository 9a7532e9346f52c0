/*
 * Fills a box area once at start with copies of the first template, parented to the area object;
 * nothing is tracked or replaced afterwards.
 */
#include "enemies/EnemyPoolManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"

void EnemyPoolManager::Publish(Publisher<EnemyPoolManager>& p) {
    p.Field("totalEnemiesToSpawn", &EnemyPoolManager::totalEnemiesToSpawn)
        .Field("spawnArea", &EnemyPoolManager::spawnArea)
        .Field("Civilians", &EnemyPoolManager::Civilians);
}

void EnemyPoolManager::Start() {
    GameObject* area = spawnArea.get();
    BoxCollider* box = area ? area->GetComponent<BoxCollider>() : nullptr;
    // The empty test must come before front(), which is undefined on an empty vector.
    if (!box || civilianTemplates.empty() || !civilianTemplates.front()) {
        Debug::LogError("EnemyPoolManager on " + gameObject->name + ": no spawn area box or no template; nothing spawned");
        return;
    }
    const Bounds bounds = box->bounds();
    const Vector3 low = bounds.min(), high = bounds.max();
    for (int i = 0; i < totalEnemiesToSpawn; ++i) {
        // x and z are drawn separately between the box's corners, while the height is 0 wherever
        // the box stands.
        const Vector3 at(Random::Range(low.x, high.x), 0, Random::Range(low.z, high.z));
        Instantiate(civilianTemplates.front(), at, Quat::identity, &area->transform);
    }
}
