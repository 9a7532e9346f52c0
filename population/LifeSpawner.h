// A district's spawner: fills the district with pedestrians or cars once,
// when it starts, one member a frame; shows them only while the player is
// near; and, SpawnTime seconds after the last of them is lost, puts every one
// back on a fresh waypoint, again one a frame.
//
// Its own children are the waypoints members start on; the last child is
// never used for that (the scene keeps the members' container there).
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class LifeSpawner : public Component {
public:
    std::vector<Template> Traffic;               // pedestrians or cars to create
    std::vector<Ref<GameObject>> PoolContainerList;  // lost members waiting for the respawn
    int NumberToSpawn = 5;
    int TrafficLoss = 0;  // members lost since the last respawn
    float SpawnTime = 9;  // seconds from the last loss to the respawn
    float SpawnerDistance = 100;  // the district shows while the player is nearer than this
    Ref<GameObject> SpawnerObject;      // the container of the members
    Ref<GameObject> GangMobObject;      // the district's gangster mob, if any
    Ref<GameObject> AdditionalObjects;  // shown and hidden with the container
    std::vector<int> NumberList;        // waypoint indexes taken in the current fill

    // A member's death: counted, and the respawn scheduled once every member is gone.
    void RegisterTrafficLoss(GameObject* LostObject);
    // The spawner a member came from (through its LifeParent), or null.
    static LifeSpawner* Of(const GameObject& member);
    Coroutine Respawn();

    static void Publish(Publisher<LifeSpawner>& p);

protected:
    void Start() override;
    void Update() override;

private:
    Coroutine FirstFill();
    // A child index not taken in this fill, now taken; -1 when every one is.
    int TakeSpawnPoint();
    int SpawnPointCount() const;
    void ShowGangMob(bool playerNear);

    int fillCount_ = 0;  // the members the first fill places: every one lost starts the respawn
};
