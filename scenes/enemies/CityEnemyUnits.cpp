// The city's enemy units: the fliers that wait in the hub's flying pool for
// the flying car, and the points high over the crossings they come from.
#include <string>

#include "platform/engine/GameObject.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/enemies/HunterPieces.h"
#include "session/GameManager.h"

namespace {
constexpr int kSpareFliers = 2;          // beyond the cap: wrecks take 3 s to come back
constexpr float kFlyingSpawnHeight = 30;  // over the crossings, clear of the roofs
}  // namespace

void BuildCityEnemyUnits(GameManager& hub, const CityLayout& city) {
    if (!hub.FlyingSpawnPoints) {
        GameObject& points = GameObject::Create("FlyingSpawnPoints");
        for (size_t i = 0; i < city.spawnPoints.size(); ++i) {
            GameObject& point = GameObject::Create("FlyingSpawnPoint" + std::to_string(i + 1), &points.transform);
            point.transform.SetPosition(city.spawnPoints[i] + Vector3(0, kFlyingSpawnHeight, 0));
        }
        hub.FlyingSpawnPoints = &points;
        hub.DistanceToFlyingSpawnPoints.assign(city.spawnPoints.size(), 0);
    }
    const int fliers = hub.MaximumNumberOfFlyingEnemies + kSpareFliers;
    for (int i = 0; i < fliers; ++i) hub.FlyingEnemyPool.push_back(&hunters::FlyingEnemy("FlyingEnemy" + std::to_string(i + 1)));
}
