/*
 * A repeating check, started in OnEnable, measures the distance to the player and, once the enemy
 * is too far, lowers the spawner's count, stops itself and deactivates the enemy.
 */
#include "population/DespawnAIIfOutOfRange.h"

#include "enemies/EnemiesSpawnScript.h"
#include "platform/engine/GameObject.h"
#include "session/GameManager.h"

void DespawnAIIfOutOfRange::OnEnable() {
    // Without this test, enabling an enemy whose check is still running would add a second one.
    if (!IsInvoking("DespawnIfOutOfRange")) InvokeRepeating("DespawnIfOutOfRange", kCheckInterval, kCheckInterval);
}

void DespawnAIIfOutOfRange::DespawnIfOutOfRange() {
    if (!playerTransform || !playerTransform->ActiveInHierarchy()) {
        GameManager* hub = GameManager::Instance.get();
        playerTransform = hub ? hub->ActivePlayer : Ref<GameObject>();
    }
    GameObject* player = playerTransform.get();
    if (!player) return;
    // At exactly 150 the enemy stays. The despawned flag keeps one enemy from being taken off the
    // spawner's count twice.
    if (despawned || Vec3::Distance(player->transform.Position(), transform().Position()) <= despawnDistance) return;
    if (EnemiesSpawnScript* spawner = EnemiesSpawnScript::Instance.get()) spawner->ReduceSpawnAICount();
    despawned = true;
    CancelInvoke("DespawnIfOutOfRange");
    gameObject->SetActive(false);
}

void DespawnAIIfOutOfRange::Publish(Publisher<DespawnAIIfOutOfRange>& p) {
    p.Op("DespawnIfOutOfRange", &DespawnAIIfOutOfRange::DespawnIfOutOfRange)
        .Field("playerTransform", &DespawnAIIfOutOfRange::playerTransform)
        .Field("despawned", &DespawnAIIfOutOfRange::despawned)
        .Field("despawnDistance", &DespawnAIIfOutOfRange::despawnDistance);
}
