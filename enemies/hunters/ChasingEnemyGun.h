// A gun that hunts the player over the navigation mesh (the tank and the
// helicopter): while its agent is on it drives after the player; once the
// player is in its volume it stops (the agent off) and its shot clock runs.
// A police unit keeps the wanted level alive while it is near the player.
#pragma once
#include "enemies/hunters/EnemyGun.h"

class NavMeshAgent;

class ChasingEnemyGun : public EnemyGun {
public:
    Ref<NavMeshAgent> AI;      // its own; enabled = chasing, disabled = engaged
    bool PoliceEnemy = false;  // being near it keeps the wanted level alive

    static void Publish(Publisher<ChasingEnemyGun>& p);

protected:
    void Awake() override;
    void Update() override;
    void PlayerEntered() override;
    void PlayerStays(const GameObject& player) override;
    void PlayerLeft() override;
    // Turns toward the player before each shot test.
    virtual void Aim(const GameObject& player) = 0;

private:
    void RefreshWantedTimer() const;
    bool offMeshReported_ = false;  // "NOT ON NAVMESH" once each time the agent loses the mesh
};
