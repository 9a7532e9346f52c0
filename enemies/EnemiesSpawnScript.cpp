/*
 * Keeps a number of droids out around the player by means of coroutines that share
 * currentSpawnedAICount and allEnemiesSpawned. GetPlayer leads to SpawnAI, which creates droids
 * until the flag is set; later passes skip creation and only re-activate inactive children of the
 * container. A loss enters through ReduceSpawnAICount, which lowers the count, waits and starts
 * another pass. EnableDisableDroid parks and releases the same children outside those passes, so
 * every path that brings a droid out must raise the count.
 */
#include "enemies/EnemiesSpawnScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"
#include "population/DespawnAIIfOutOfRange.h"
#include "session/GameManager.h"

void EnemiesSpawnScript::Publish(Publisher<EnemiesSpawnScript>& p) {
    p.Op("GetPlayer", &EnemiesSpawnScript::GetPlayer)
        .Op("ReduceSpawnAICount", &EnemiesSpawnScript::ReduceSpawnAICount)
        .Op("EnableDisableDroid", &EnemiesSpawnScript::EnableDisableDroid)
        .Field("maximumAIToSpawn", &EnemiesSpawnScript::maximumAIToSpawn)
        .Field("Container", &EnemiesSpawnScript::Container)
        .Field("aiSpawningRepeatRate", &EnemiesSpawnScript::aiSpawningRepeatRate)
        .Field("currentSpawnedAICount", &EnemiesSpawnScript::currentSpawnedAICount)
        .Field("playerTransform", &EnemiesSpawnScript::playerTransform)
        .Field("allEnemiesSpawned", &EnemiesSpawnScript::allEnemiesSpawned);
}

// Enabling again reopens creation: the next SpawnAI makes new droids up to the maximum before it
// looks at parked ones.
void EnemiesSpawnScript::OnEnable() { allEnemiesSpawned = false; }

void EnemiesSpawnScript::Start() {
    Instance = this;
    Invoke("GetPlayer", GetPlayerDelay);
}

void EnemiesSpawnScript::GetPlayer() {
    GameManager* hub = GameManager::Instance.get();
    playerTransform = hub ? hub->ActivePlayer : Ref<GameObject>();
    // Without a robot or car player the first pass is put off by the route of a loss: the count
    // stays at 0, then 5 s and aiSpawningRepeatRate (3 s by default) go by before droids are made,
    // with no second look at the player.
    if (hub && (hub->RobotPlayer || hub->CarPlayer))
        StartCoroutine(SpawnAI());
    else
        ReduceSpawnAICount();
}

void EnemiesSpawnScript::ReduceSpawnAICount() { StartCoroutine(ReduceSpawnAI()); }

Coroutine EnemiesSpawnScript::ReduceSpawnAI() {
    // Lowered before the wait, so a pass already under way can fill the place; the check keeps the
    // count from going below zero.
    if (currentSpawnedAICount > 0) --currentSpawnedAICount;
    co_await WaitForSeconds(RespawnDelay);
    StartCoroutine(SpawnAI());
}

Coroutine EnemiesSpawnScript::SpawnAI() {
    co_await WaitForSeconds(aiSpawningRepeatRate);
    // The first pass makes the whole head count. A mesh with no reachable point
    // near the player would keep the loop asking forever inside one frame: it
    // asks a few times, then waits for the next frame (the player moves on).
    bool reported = false;
    while (!allEnemiesSpawned) {
        // A pass that starts with the count already full closes creation without making a droid.
        if (currentSpawnedAICount >= maximumAIToSpawn) {
            allEnemiesSpawned = true;
            break;
        }
        bool stalled = false;
        // False means the scene setup cannot make a droid, so the pass ends with allEnemiesSpawned
        // still false and a later pass tries creation again.
        if (!CreateOne(stalled)) co_return;
        if (!stalled) continue;
        if (!reported)
            Debug::LogWarning("EnemiesSpawnScript: no reachable point around the player; trying again next frame");
        reported = true;
        co_await NextFrame();
    }
    // Right after creation the count normally stands at the maximum and this is skipped; a pass
    // started by a loss finds the flag set, jumps the loop and gets here with a place free.
    if (currentSpawnedAICount < maximumAIToSpawn) ReleaseParked();
}

bool EnemiesSpawnScript::CreateOne(bool& stalled) {
    Transform* container = Container ? &Container->transform : nullptr;
    const Template* chosen = PickTemplate();
    const char* missing = !container ? "no container" : !chosen ? "no enemy template" : !Finder() ? "no random point finder" : nullptr;
    if (missing) {
        Debug::LogError("EnemiesSpawnScript on " + gameObject->name + ": " + missing + "; no droid made");
        return false;
    }
    for (int ask = 0; ask < PointRequestsPerFrame; ++ask) {
        Vector3 point;
        if (!FindPoint(point)) continue;
        Instantiate(*chosen, point, Quat::identity, container);
        ++currentSpawnedAICount;
        // With a maximum of 3, the third droid sets the flag and so ends the loop in SpawnAI.
        if (currentSpawnedAICount >= maximumAIToSpawn) allEnemiesSpawned = true;
        return true;
    }
    // Still returns true: nothing was made, but the caller should wait a frame and ask again
    // rather than give up.
    stalled = true;
    return true;
}

bool EnemiesSpawnScript::ReleaseParked() {
    GameObject* container = Container.get();
    if (!container) return false;
    bool left = false;
    // A copy: a released droid's own callbacks may reorder the container.
    const std::vector<Transform*> children = container->transform.Children();
    for (Transform* child : children) {
        GameObject& droid = *child->gameObject;
        if (droid.ActiveSelf()) continue;
        // Droids beyond the maximum do not count as left over: with two places free and five
        // parked, two come out, three are passed over and the result is false, so no retry runs
        // for them.
        if (currentSpawnedAICount >= maximumAIToSpawn) continue;
        Vector3 point;
        if (!FindPoint(point)) {
            left = true;
            continue;
        }
        // Moved while still inactive, so whatever runs on activation already finds the droid at
        // its new point.
        droid.transform.SetPosition(point);
        droid.SetActive(true);
        if (auto* despawn = droid.GetComponent<DespawnAIIfOutOfRange>()) despawn->despawned = false;
        ++currentSpawnedAICount;
    }
    return left;
}

Coroutine EnemiesSpawnScript::RetryRelease() {
    // Waits first because EnableDisableDroid has only just tried; the loop ends once no droid
    // lacks a point, the count is full or the container is gone.
    do co_await WaitForSeconds(aiSpawningRepeatRate);
    while (ReleaseParked());
}

void EnemiesSpawnScript::EnableDisableDroid(bool enable) {
    // Landing far above the mesh finds no point for anyone: without a retry the
    // parked droids would wait for a loss that never comes.
    StopCoroutine(retry_);
    if (enable) {
        if (ReleaseParked()) retry_ = StartCoroutine(RetryRelease());
        return;
    }
    GameObject* container = Container.get();
    if (!container) return;
    const std::vector<Transform*> children = container->transform.Children();
    for (Transform* child : children) {
        GameObject& droid = *child->gameObject;
        if (auto* creature = droid.GetComponent<CreatureAI>()) creature->dead = true;
        droid.SetActive(false);
        if (currentSpawnedAICount > 0) --currentSpawnedAICount;
    }
}

RandomPointOnNavMesh* EnemiesSpawnScript::Finder() const {
    GameManager* hub = GameManager::Instance.get();
    return hub ? hub->RandomPoint.get() : nullptr;
}

bool EnemiesSpawnScript::FindPoint(Vector3& point) const {
    RandomPointOnNavMesh* finder = Finder();
    // A missing hub or finder reads as no point, so ReleaseParked leaves the droid parked instead
    // of failing.
    return finder && finder->TryGetPoint(point);
}

const Template* EnemiesSpawnScript::PickTemplate() const {
    // Empty entries are passed over; the rest are equally likely.
    std::vector<const Template*> usable;
    for (const Template& t : EnemiesTemplates)
        if (t) usable.push_back(&t);
    if (usable.empty()) return nullptr;
    // The upper bound is exclusive: with entries A, empty, B the list holds A and B, and the draw
    // is 0 or 1.
    return usable[static_cast<size_t>(Random::Range(0, static_cast<int>(usable.size())))];
}
