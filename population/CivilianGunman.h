// The gunman a provoked hostile civilian turns into: it runs to the player
// over the navigation mesh and, within range, stands, faces the player and
// shoots at a steady rate. A small stand-in for the shared gunman behaviour
// of the armed foot enemies, which takes its place when it comes.
#pragma once
#include "platform/engine/Component.h"

class Animator;
class NavMeshAgent;

class CivilianGunman : public Component {
public:
    Ref<GameObject> Gun;  // shown while it fights
    bool PatrolMode = false;
    float ShootingRange = 12;  // metres
    float FireInterval = 1;    // seconds between shots
    int Damage = 4;            // to the player, a shot

    static void Publish(Publisher<CivilianGunman>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<NavMeshAgent> agent_;
    Ref<Animator> animator_;
    float nextShot_ = 0;
};
