// The gunman: every armed foot enemy (gangsters, officers out of a police
// car, quest enemies, provoked civilians). It chases the player over the
// navigation mesh, and while the player is inside its sensing trigger it
// stands, faces the player and fires the shots its firing animation arms: a
// masked ray of 90 units from the muzzle, through trigger volumes, drawn as a
// tracer when it strikes the player. A police gunman keeps the wanted timer
// full meanwhile.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"

class Animator;
class LineRenderer;
class NavMeshAgent;

class EnemyAI : public Component {
public:
    static constexpr float ShotRange = 90;

    Ref<NavMeshAgent> AI;               // taken from its own object when enabled, if unset
    bool Once = false;                  // the player is in range and the gunman shoots
    bool OnceTriggerExit = false;       // the player has left range once
    bool OnceStayCalled = false;        // the in-range start has run from a stay contact
    Ref<GameObject> GunBulletSpawner;   // muzzle point; shots go along its forward
    Ref<GameObject> GunMuzzle;          // muzzle flash
    Template GunHit;                    // impact effect, made at each hit on the player
    bool Shoot = false;                 // a shot is due (armed by the firing animation)
    Ref<LineRenderer> TargetLine;       // the visible shot line
    int ShootDamage = 10;               // damage of one shot to the player
    Ref<GameObject> Gun;                // the gun model
    int layerMask = ~0;                 // what a shot can hit
    RaycastHit hit;                     // scratch for the shot test
    bool PoliceEnemy = false;           // refreshes the wanted timer, fires a laser
    bool MobEnemy = false;              // kept in the record; not read
    bool PatrolMode = false;            // passive while set: no chase, no shooting
    // How long an impact effect stays before it is removed, seconds.
    float GunHitLifeTime = 1.0f;

    void ActivateGunMuzzle();    // firing animation: shows the flash and arms one shot
    void DeactivateGunMuzzle();  // firing animation: hides the flash and the line

    static void Publish(Publisher<EnemyAI>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void InRangeStart();
    void ResolveShot();
    void FacePlayer(const GameObject& player);
    void SetShooting(bool shooting);
    bool offMeshReported_ = false;  // "NOT ON NAVMESH" is written once each time the agent leaves the mesh
};
