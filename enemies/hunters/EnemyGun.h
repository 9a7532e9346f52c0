// What the armed enemies share (tanks, helicopters and fliers): the muzzle and
// its tracer, the shot clock counted in frames, the sensing of the player in
// their trigger volume and the masked ray of a shot. Each kind says how it
// turns toward the player and what a shot does.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"

class Collider;
class LineRenderer;

class EnemyGun : public Component {
public:
    static constexpr int ShotInterval = 100;   // frames between two shots while engaged
    static constexpr float FlashSeconds = 1;   // the flash and the tracer stay this long after a shot
    static constexpr float ImpactSeconds = 1;  // an impact effect goes once it has played

    bool Once = false;                 // the player is inside the sensing volume
    Ref<GameObject> GunBulletSpawner;  // muzzle point; shots and missiles leave along its forward
    Ref<GameObject> GunMuzzle;         // muzzle flash
    Template GunHit;                   // impact effect of a direct shot
    bool Shoot = false;                // a shot is due
    Ref<LineRenderer> TargetLine;      // tracer of a direct shot
    int ShootDamage = 10;
    int ShootFrames = ShotInterval;    // frames until the next shot
    int layerMask = ~0;                // what the shot ray can hit
    RaycastHit hit;                    // the last shot's hit

    void ResetShootFrames();
    // Fires if a shot is due; the shot is spent whether or not it hit.
    void CheckTarget();
    void ActivateGunMuzzle();
    void DeactivateGunMuzzle();  // hides the flash and the tracer

    static void Publish(Publisher<EnemyGun>& p);

protected:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Each kind's answer to the player entering, staying in and leaving its volume.
    virtual void PlayerEntered() {}
    virtual void PlayerStays(const GameObject& player) = 0;  // turns toward the player
    virtual void PlayerLeft() {}
    // The shot: the ray has been cast into `hit`; `struck` says whether it met anything.
    virtual void Fire(bool struck) = 0;
    virtual float ShotRange() const { return 90; }

    // One engaged frame: a shot falls due when the count runs out.
    void CountDownShot();
    // The player's collider that engaged the volume was switched off or is gone:
    // the player has left, though no contact said so.
    void WatchSensedPlayer();
    bool HitPlayer() const;
    // Flash, impact, damage and tracer of a shot that struck the player.
    void DirectShot();
    // Flash and a missile from the muzzle.
    void LaunchMissile(const Template& missile);

private:
    void Leave();
    Ref<Collider> sensed_;
};

// The active player form, or null.
GameObject* HuntedPlayer();
