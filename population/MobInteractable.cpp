/*
 * Turns single gangster deaths into one wipe-out and undoes it later: RegisterPoolDeath counts up
 * to PoolSize and raises PoolEmpty, the district spawner polls that flag, and RespawnGangsters
 * lowers it while restoring the area and the gangsters.
 */
#include "population/MobInteractable.h"

#include "platform/engine/GameObject.h"
#include "population/MobTrigger.h"
#include "session/GameManager.h"

void MobInteractable::RegisterPoolDeath() {
    DeathCount += 1;
    if (DeathCount < PoolSize) return;
    // Zeroed for the mob's next life: with PoolSize 2, the first death returns above and the
    // second gets here.
    DeathCount = 0;
    PoolEmpty = true;
    if (GameManager* hub = GameManager::Instance.get()) hub->FlashRespectText();
}

void MobInteractable::RespawnGangsters() {
    // Cleared here, so the spawner's call re-arms the mob once: calling it
    // again would put gangsters that already live back at their posts.
    if (!PoolEmpty) return;
    PoolEmpty = false;
    if (MobTrigger* area = GetComponent<MobTrigger>()) area->Reinstate();
    for (size_t i = 0; i < Gangsters.size(); ++i) {
        GameObject* gangster = Gangsters[i].get();
        if (!gangster) continue;
        // A gangster without a post is still switched on, at the place where it last was.
        if (i < GangsterPositions.size())
            if (GameObject* post = GangsterPositions[i].get())
                gangster->transform.SetPositionAndRotation(post->transform.Position(), post->transform.Rotation());
        gangster->SetActive(true);
    }
}

void MobInteractable::Publish(Publisher<MobInteractable>& p) {
    p.Op("RegisterPoolDeath", &MobInteractable::RegisterPoolDeath)
        .Op("RespawnGangsters", &MobInteractable::RespawnGangsters)
        .Field("GangsterPositions", &MobInteractable::GangsterPositions)
        .Field("Gangsters", &MobInteractable::Gangsters)
        .Field("PoolEmpty", &MobInteractable::PoolEmpty)
        .Field("DeathCount", &MobInteractable::DeathCount)
        .Field("PoolSize", &MobInteractable::PoolSize);
}
