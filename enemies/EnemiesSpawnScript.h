// The ground spawner of the creature enemies (droids): it keeps
// maximumAIToSpawn of them out around the player. The first spawning pass
// creates the whole head count at random reachable points of the navigation
// mesh; each loss (a death, or a droid left too far behind) lowers the count
// and, 5 s plus aiSpawningRepeatRate later, re-activates a parked droid at a
// new point. The flying car and quest videos park them all and release them.
//
//   start ── 2.5 s ── GetPlayer ── SpawnAI: wait aiSpawningRepeatRate, create, refill
//   loss  ── count − 1 ── 5 s ── SpawnAI
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class RandomPointOnNavMesh;

class EnemiesSpawnScript : public Component {
public:
    static constexpr float GetPlayerDelay = 2.5f;  // seconds from start to the first pass
    static constexpr float RespawnDelay = 5;       // seconds from a loss to its spawning pass
    // Point requests a frame may spend on a creation before it waits for the next frame.
    static constexpr int PointRequestsPerFrame = 8;

    // Set in the scene.
    std::vector<Template> EnemiesTemplates;  // each makes a droid with a CreatureAI and a DespawnAIIfOutOfRange
    int maximumAIToSpawn = 0;
    Ref<GameObject> Container;  // parent of every droid made; its children are the pool
    float aiSpawningRepeatRate = 3;

    // Run-time.
    int currentSpawnedAICount = 0;
    Ref<GameObject> playerTransform;  // the active form at GetPlayer; stored only
    bool allEnemiesSpawned = false;
    static inline Ref<EnemiesSpawnScript> Instance;  // the last one started

    void GetPlayer();
    // One droid fewer is out; one comes back after RespawnDelay and a spawning pass.
    void ReduceSpawnAICount();
    // false parks every droid (dead and hidden, the count down); true releases the parked ones.
    virtual void EnableDisableDroid(bool enable);

    static void Publish(Publisher<EnemiesSpawnScript>&);

protected:
    void OnEnable() override;
    void Start() override;

private:
    Coroutine SpawnAI();
    Coroutine ReduceSpawnAI();
    // Creates one droid at a new point; `stalled` when no point came in this
    // frame's requests. False (and a log line) when it cannot: no container, template or finder.
    bool CreateOne(bool& stalled);
    // Re-activates inactive children of the container at new points while the count is below the
    // maximum; true when one was left parked for want of a point.
    bool ReleaseParked();
    // Released droids that found no point (the player still in the air) try again every pass.
    Coroutine RetryRelease();
    CoroutineHandle retry_;
    RandomPointOnNavMesh* Finder() const;  // the hub's, riding with the player
    bool FindPoint(Vector3& point) const;
    const Template* PickTemplate() const;
};
