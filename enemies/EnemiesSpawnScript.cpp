#include "enemies/EnemiesSpawnScript.h"

#include "session/GameManager.h"

void EnemiesSpawnScript::Publish(Publisher<EnemiesSpawnScript>& p) {
    p.Op("EnableDisableDroid", &EnemiesSpawnScript::EnableDisableDroid);
}

void EnemiesSpawnScript::EnableDisableDroid(bool enable) {}

// The flying-enemy dispatch of the hub; its pool and spawn points come with the enemy forces.
void GameManager::SpawnFlyingEnemies() {}
