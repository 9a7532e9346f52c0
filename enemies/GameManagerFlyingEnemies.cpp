// The hub's flying-enemy dispatch: while the player flies, one idle flier
// every 2 s from the second-nearest flying spawn point, up to the maximum.
#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "session/GameManager.h"

namespace {
constexpr float kFlyingDispatchInterval = 2;  // seconds between two fliers of a chain
}  // namespace

void GameManager::SpawnFlyingEnemies() {
    if (ActiveFlyingEnemies >= MaximumNumberOfFlyingEnemies || !PlayerFlightMode) return;
    GameObject* points = FlyingSpawnPoints.get();
    GameObject* player = ActivePlayer.get();
    if (!points || points->transform.ChildCount() == 0 || !player) {
        Debug::LogError("GameManager: no flying spawn point or no player; no flying enemy sent");
        return;
    }
    const int count = points->transform.ChildCount();
    // The scene sizes the distances to the points; a shorter list would be written past its end.
    if (static_cast<int>(DistanceToFlyingSpawnPoints.size()) < count) {
        Debug::LogError("GameManager: " + std::to_string(count) + " flying spawn points but " +
                        std::to_string(DistanceToFlyingSpawnPoints.size()) + " distances; no flying enemy sent");
        return;
    }
    const Vector3 from = player->transform.Position();
    for (int i = 0; i < count; ++i)
        DistanceToFlyingSpawnPoints[i] = Vec3::Distance(from, points->transform.GetChild(i)->Position());
    const std::vector<float> distances(DistanceToFlyingSpawnPoints.begin(), DistanceToFlyingSpawnPoints.begin() + count);
    Transform& spawn = *points->transform.GetChild(GetIndexOfLowestValue(distances));

    // Fliers destroyed with their scene piece read as empty: drop them.
    std::erase_if(FlyingEnemyPool, [](const Ref<GameObject>& flier) { return !flier; });
    if (FlyingEnemyPool.empty()) return;  // all out: the chain ends here
    GameObject& flier = *FlyingEnemyPool.front();
    flier.transform.SetPositionAndRotation(spawn.Position(), Quat::identity);
    flier.SetActive(true);
    FlyingEnemyPool.erase(FlyingEnemyPool.begin());
    ++ActiveFlyingEnemies;
    Invoke("SpawnFlyingEnemies", kFlyingDispatchInterval);
}

void GameManager::PublishEnemies(Publisher<GameManager>& p) {
    p.Op("SpawnFlyingEnemies", &GameManager::SpawnFlyingEnemies);
    ShowHubField(p, "FlyingSpawnPoints", &FlyingEnemyFields::FlyingSpawnPoints);
    ShowHubField(p, "DistanceToFlyingSpawnPoints", &FlyingEnemyFields::DistanceToFlyingSpawnPoints);
    ShowHubField(p, "FlyingEnemyPool", &FlyingEnemyFields::FlyingEnemyPool);
    ShowHubField(p, "ActiveFlyingEnemies", &FlyingEnemyFields::ActiveFlyingEnemies);
    ShowHubField(p, "MaximumNumberOfFlyingEnemies", &SessionFields::MaximumNumberOfFlyingEnemies);
}
