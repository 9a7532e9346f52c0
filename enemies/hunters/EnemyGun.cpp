/*
 * Senses the player through a trigger volume, then times and fires shots for the derived guns.
 * Entry latches Once and remembers the collider. While the player stays, the derived gun reacts
 * first and CheckTarget then fires if CountDownShot has set Shoot, so a shot that comes due waits
 * for the next stay callback. An exit, or WatchSensedPlayer finding the collider gone, ends the
 * engagement through Leave.
 */
#include "enemies/hunters/EnemyGun.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "population/GunShot.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}  // namespace

// Null when there is no hub or no active form, so callers must test the result.
GameObject* HuntedPlayer() {
    GameManager* hub = GameManager::Instance.get();
    return hub ? hub->ActivePlayer.get() : nullptr;
}

void EnemyGun::ResetShootFrames() { ShootFrames = ShotInterval; }

// Counts calls, not seconds: from a ShotInterval of 3, the third call sets Shoot and restarts the
// count. Shots do not queue, as Shoot is a single flag.
void EnemyGun::CountDownShot() {
    ShootFrames -= 1;
    // At or below 0: a count set to 0 or less in the scene still fires.
    if (ShootFrames <= 0) {
        Shoot = true;
        ShootFrames = ShotInterval;
    }
}

void EnemyGun::CheckTarget() {
    if (!Shoot) return;
    bool struck = false;
    if (GameObject* muzzle = GunBulletSpawner.get()) {
        const Transform& from = muzzle->transform;
        // Sensing volumes are not in the way of a shot.
        struck = Physics::Raycast(from.Position(), from.Forward(), hit, ShotRange(), layerMask,
                                  QueryTriggerInteraction::Ignore);
    }
    // A miss clears the record, so HitPlayer cannot answer from an earlier shot.
    if (!struck) hit = {};
    Fire(struck);
    Shoot = false;
}

bool EnemyGun::HitPlayer() const {
    const Collider* struck = hit.collider.get();
    return struck && struck->CompareTag(kPlayerTag);
}

void EnemyGun::DirectShot() {
    SetActive(GunMuzzle, true);
    // Uses the point found by CheckTarget's ray, which is cast just before Fire.
    ShotStrikesPlayer(GunHit, ImpactSeconds, hit.point, ShootDamage, TargetLine.get());
    Invoke("DeactivateGunMuzzle", FlashSeconds);
}

void EnemyGun::LaunchMissile(const Template& missile) {
    SetActive(GunMuzzle, true);
    // The flash shows even when there is no muzzle or missile to launch from.
    if (GameObject* muzzle = GunBulletSpawner.get(); muzzle && missile)
        Instantiate(missile, muzzle->transform.Position(), muzzle->transform.Rotation());
    Invoke("DeactivateGunMuzzle", FlashSeconds);
}

void EnemyGun::ActivateGunMuzzle() { SetActive(GunMuzzle, true); }

void EnemyGun::DeactivateGunMuzzle() {
    SetActive(GunMuzzle, false);
    // The target line goes out together with the flash, so one delayed call ends both.
    if (LineRenderer* line = TargetLine.get()) line->gameObject->SetActive(false);
}

// Once left set would make OnTriggerEnter ignore the player after the gun is enabled again, and a
// lit flash would still be showing.
void EnemyGun::OnDisable() {
    Once = false;
    sensed_ = nullptr;
    DeactivateGunMuzzle();
}

void EnemyGun::OnTriggerEnter(Collider& other) {
    // Once engaged, further player colliders are ignored until Leave clears Once.
    if (!other.CompareTag(kPlayerTag) || Once) return;
    sensed_ = &other;
    PlayerEntered();
    Once = true;
}

void EnemyGun::OnTriggerStay(Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    // Runs before CheckTarget so that the ray follows the aim just taken.
    if (GameObject* player = HuntedPlayer()) PlayerStays(*player);
    CheckTarget();
}

void EnemyGun::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(kPlayerTag) || !Once) return;
    Leave();
}

// Covers a player collider that is destroyed or switched off inside the volume, without relying on
// an exit callback.
void EnemyGun::WatchSensedPlayer() {
    if (!Once) return;
    const Collider* sensed = sensed_.get();
    if (!sensed || !sensed->IsActiveAndEnabled()) Leave();
}

void EnemyGun::Leave() {
    PlayerLeft();
    Once = false;
    sensed_ = nullptr;
}

void EnemyGun::Publish(Publisher<EnemyGun>& p) {
    p.Op("ResetShootFrames", &EnemyGun::ResetShootFrames)
        .Op("CheckTarget", &EnemyGun::CheckTarget)
        .Op("ActivateGunMuzzle", &EnemyGun::ActivateGunMuzzle)
        .Op("DeactivateGunMuzzle", &EnemyGun::DeactivateGunMuzzle)
        .Field("Once", &EnemyGun::Once)
        .Field("GunBulletSpawner", &EnemyGun::GunBulletSpawner)
        .Field("GunMuzzle", &EnemyGun::GunMuzzle)
        .Field("Shoot", &EnemyGun::Shoot)
        .Field("TargetLine", &EnemyGun::TargetLine)
        .Field("ShootDamage", &EnemyGun::ShootDamage)
        .Field("ShootFrames", &EnemyGun::ShootFrames)
        .Field("layerMask", &EnemyGun::layerMask);
}
