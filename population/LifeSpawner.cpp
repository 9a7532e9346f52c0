/*
 * Places a district's members once, counts those lost and puts the same objects back when the
 * whole group is gone. Start runs FirstFill, which sets fillCount_ and gives each member a
 * LifeParent. A lost member finds its spawner through Of and reports to RegisterTrafficLoss, which
 * schedules Respawn when the count reaches fillCount_. Both fills draw child indexes through
 * TakeSpawnPoint, with NumberList as the shared record of those taken. Apart from that cycle,
 * Update shows or hides the district by the player's distance.
 */
#include "population/LifeSpawner.h"

#include <algorithm>
#include <string>

#include "common/Resetter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "population/CharacterNavigationController.h"
#include "population/LifeParent.h"
#include "population/MobInteractable.h"
#include "population/MobTrigger.h"
#include "population/WayPoint.h"
#include "population/WayPointNavigator.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

void LifeSpawner::Start() { StartCoroutine(FirstFill()); }

// The last child is left out, so 8 children give 7 points; the clamp turns no children into 0
// rather than -1.
int LifeSpawner::SpawnPointCount() const { return std::max(0, transform().ChildCount() - 1); }

int LifeSpawner::TakeSpawnPoint() {
    // Gathering the free indexes first makes one draw enough: with 4 points and NumberList {0, 2},
    // it is between 1 and 3.
    std::vector<int> free;
    for (int i = 0; i < SpawnPointCount(); ++i)
        if (std::find(NumberList.begin(), NumberList.end(), i) == NumberList.end()) free.push_back(i);
    if (free.empty()) return -1;
    int index = free[Random::Range(0, static_cast<int>(free.size()))];
    NumberList.push_back(index);
    return index;
}

Coroutine LifeSpawner::FirstFill() {
    int members = NumberToSpawn;
    if (members > SpawnPointCount()) {
        Debug::LogWarning("LifeSpawner " + gameObject->name + ": " + std::to_string(SpawnPointCount()) +
                          " spawn points for " + std::to_string(NumberToSpawn) + " members; placing " +
                          std::to_string(SpawnPointCount()));
        members = SpawnPointCount();
    }
    // Set before the first wait, so a member lost while the fill is still running counts against
    // the full number.
    fillCount_ = members;
    if (Traffic.empty() || !SpawnerObject) {
        if (members > 0) Debug::LogError("LifeSpawner " + gameObject->name + ": no templates or no container");
        // RegisterTrafficLoss adds one before it compares, so a count of 0 isn't matched and no
        // respawn is scheduled.
        fillCount_ = 0;
        co_return;
    }
    for (int n = 0; n < members; ++n) {
        const Template& chosen = Traffic[Random::Range(0, static_cast<int>(Traffic.size()))];
        Transform& point = *transform().GetChild(TakeSpawnPoint());
        GameObject& member = Instantiate(chosen, point.Position(), point.Rotation(), &SpawnerObject->transform);
        // WayPointNavigator's Start aims at CurrentWayPoint, so it is set before the wait lets the
        // frame end.
        if (auto* navigator = member.GetComponent<WayPointNavigator>())
            navigator->CurrentWayPoint = point.gameObject->GetComponent<WayPoint>();
        member.transform.SetPosition(point.Position());
        member.AddComponent<LifeParent>().MyParent = gameObject;
        member.SetActive(true);
        co_await WaitForEndOfFrame();
    }
}

LifeSpawner* LifeSpawner::Of(const GameObject& member) {
    const LifeParent* parent = member.GetComponent<LifeParent>();
    return parent && parent->MyParent ? parent->MyParent->GetComponent<LifeSpawner>() : nullptr;
}

void LifeSpawner::RegisterTrafficLoss(GameObject* LostObject) {
    if (!LostObject) return;
    ++TrafficLoss;
    PoolContainerList.push_back(LostObject);
    // Equality schedules one respawn per round: with fillCount_ 5, losses 1 to 4 only queue and
    // the fifth starts the timer. A member must report once per life, as a second report would
    // count as another member.
    if (TrafficLoss == fillCount_) Invoke("Respawn", SpawnTime);
}

Coroutine LifeSpawner::Respawn() {
    // Frees all the points; otherwise those taken by the last fill would still count as used and
    // TakeSpawnPoint would run out.
    NumberList.clear();
    // The losses are taken at the start: a member that falls again while the
    // others are still coming back starts the next round instead of being forgotten.
    std::vector<Ref<GameObject>> lost;
    lost.swap(PoolContainerList);
    // Reset together with the list and before the first wait, so count and list describe the same
    // round.
    TrafficLoss = 0;
    for (const Ref<GameObject>& entry : lost) {
        GameObject* member = entry.get();
        if (!member) continue;
        int index = TakeSpawnPoint();
        if (index < 0) {
            Debug::LogWarning("LifeSpawner " + gameObject->name + ": no free spawn point for " + member->name);
            continue;
        }
        Transform& point = *transform().GetChild(index);
        if (auto* navigator = member->GetComponent<WayPointNavigator>())
            navigator->CurrentWayPoint = point.gameObject->GetComponent<WayPoint>();
        if (auto* walker = member->GetComponent<CharacterNavigationController>()) walker->Destination = point.Position();
        member->transform.SetPosition(point.Position());
        if (auto* resetter = member->GetComponent<Resetter>()) resetter->ResetToOriginalState();
        member->SetActive(true);
        co_await WaitForEndOfFrame();
    }
}

void LifeSpawner::Update() {
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    GameObject* members = SpawnerObject.get();
    if (!player || !members) return;
    const bool near = Vec3::Distance(player->transform.Position(), members->transform.Position()) < SpawnerDistance;
    members->SetActive(near);
    SetActive(AdditionalObjects, near);
    ShowGangMob(near);
}

void LifeSpawner::ShowGangMob(bool playerNear) {
    GameObject* mob = GangMobObject.get();
    if (!mob) return;
    GameManager* hub = GameManager::Instance.get();
    auto* trigger = mob->GetComponent<MobTrigger>();
    const bool fighting = trigger && trigger->CurrentActiveMob;
    if (playerNear) {
        // While the hub's MobActive is set, a near mob is shown only if it is itself fighting;
        // otherwise it is shown.
        mob->SetActive(hub && hub->MobActive ? fighting : true);
        return;
    }
    if (auto* gang = mob->GetComponent<MobInteractable>(); gang && gang->PoolEmpty) gang->RespawnGangsters();
    // The flag was read before RespawnGangsters cleared CurrentActiveMob through Reinstate, so a
    // wiped-out mob that was fighting is re-armed in this frame and hidden by the next call.
    if (!fighting) mob->SetActive(false);
}

void LifeSpawner::Publish(Publisher<LifeSpawner>& p) {
    p.Op("RegisterTrafficLoss", &LifeSpawner::RegisterTrafficLoss)
        .Op("Respawn", &LifeSpawner::Respawn)
        .Field("PoolContainerList", &LifeSpawner::PoolContainerList)
        .Field("NumberToSpawn", &LifeSpawner::NumberToSpawn)
        .Field("TrafficLoss", &LifeSpawner::TrafficLoss)
        .Field("SpawnTime", &LifeSpawner::SpawnTime)
        .Field("SpawnerDistance", &LifeSpawner::SpawnerDistance)
        .Field("SpawnerObject", &LifeSpawner::SpawnerObject)
        .Field("GangMobObject", &LifeSpawner::GangMobObject)
        .Field("AdditionalObjects", &LifeSpawner::AdditionalObjects)
        .Field("NumberList", &LifeSpawner::NumberList);
}
