/*
 * Runs a held-trigger gun on the game clock: each frame Update waits out a running reload, starts
 * one for an empty magazine, or fires once the interval has passed. Fire takes its line from
 * ShotRay, casts it, shows the shot and hands a strike to DeliverHit. The armed flag and the fire
 * interval are checked in Update alone, so a direct call to Fire needs only a loaded bullet.
 */
#include "platform/packages/thirdperson/Gun.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/HitRecord.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/physics/Physics.h"

namespace {
constexpr double kTimeEpsilon = 1e-6;  // frame steps add up a hair short of round times
}

void Gun::Publish(Publisher<Gun>& p) {
    p.Op("Reload", &Gun::Reload)
        .Op("Fire", &Gun::Fire)
        .Op("HideShotEffects", &Gun::HideShotEffects)
        .Field("reserve", &Gun::reserve)
        .Field("loaded", &Gun::loaded)
        .Field("damage", &Gun::damage)
        .Field("magazineSize", &Gun::magazineSize)
        .Field("fireInterval", &Gun::fireInterval)
        .Field("range", &Gun::range)
        .Field("armed", &Gun::armed)
        .Field("isReloading", &Gun::isReloading)
        .Field("shotsFired", &Gun::shotsFired);
}

void Gun::Awake() {
    CrossPlatformInputManager::RegisterVirtualButton(fireButton);
}

void Gun::SetArmed(bool value) {
    armed = value;
    if (!armed) SetCarrierPose(false, false);
    if (!armed) isReloading = false;  // a lowered gun drops its reload; the next arming starts it again
    gameObject->SetActive(value);
}

void Gun::Reload() {
    if (isReloading || loaded >= magazineSize || reserve <= 0) return;
    // With no reload time the magazine fills within this call and isReloading is never raised.
    if (reloadTime <= 0) {
        FinishReload();
        return;
    }
    isReloading = true;
    reloadDoneTime_ = Time::timeAsDouble() + reloadTime;
}

void Gun::FinishReload() {
    isReloading = false;
    // Bullets move only when the reload ends, so one dropped by lowering the gun costs nothing.
    // With 12 of 30 loaded and 10 in reserve, min(18, 10) moves 10, leaving 22 and 0.
    int take = std::min(magazineSize - loaded, reserve);
    if (take <= 0) return;
    loaded += take;
    reserve -= take;
}

void Gun::SetCarrierPose(bool aiming, bool reloading) {
    // Update asks for a pose every frame; only a change goes on to the animator.
    if (aiming_ == aiming && reloadPose_ == reloading) return;
    aiming_ = aiming;
    reloadPose_ = reloading;
    Animator* animator = GetComponentInParent<Animator>();
    if (!animator) return;
    if (animator->HasParameter(aimParameter)) animator->SetBool(aimParameter, aiming);
    if (animator->HasParameter(reloadParameter)) animator->SetBool(reloadParameter, reloading);
}

void Gun::Update() {
    if (!armed || Time::deltaTime() <= 0) return;  // lowered, or the game is paused
    double now = Time::timeAsDouble();
    // Reloading masks aiming, so the two bools are never true together.
    SetCarrierPose(CrossPlatformInputManager::GetButton(fireButton) && !isReloading, isReloading);
    if (isReloading) {
        if (now + kTimeEpsilon < reloadDoneTime_) return;
        FinishReload();
    }
    // Reached every frame while empty, so bullets added to the reserve later start a reload
    // without a new press.
    if (loaded <= 0) {
        Reload();
        return;
    }
    if (!CrossPlatformInputManager::GetButton(fireButton) || now + kTimeEpsilon < nextShotTime_) return;
    Fire();
    // Counted from this frame, not from the time the shot was due, so a long frame brings no burst
    // afterwards. At 0.1 s between shots and 0.04 s frames, shots fall at 0, 0.12 and 0.24.
    nextShotTime_ = now + fireInterval;
    if (loaded <= 0) Reload();
}

void Gun::ShotRay(Vector3& origin, Vector3& direction) const {
    if (ThirdPersonCamera* camera = aimCamera.get()) {
        Ray ray = camera->AimRay();
        origin = ray.origin;
        direction = ray.direction;
        return;
    }
    const Transform& from = muzzle ? muzzle->transform : transform();
    origin = from.Position();
    direction = from.Forward();
    CharacterMotor* carrier = GetComponentInParent<CharacterMotor>();
    if (!carrier) return;
    // The carrier's body aims, not the hand: the arm's pose is only the look.
    direction = carrier->transform().Forward();
    if (carrier->hasAimTarget) {
        Vector3 to = carrier->aimTarget - origin;
        // A target within a millimetre of the origin gives no usable direction, so the carrier's
        // forward stays.
        if (Vec3::SqrMagnitude(to) > 1e-6f) direction = Vec3::Normalized(to);
    }
}

// True means a bullet was spent, whether or not it struck anything.
bool Gun::Fire() {
    if (loaded <= 0) return false;
    --loaded;
    ++shotsFired;
    Vector3 origin, direction;
    ShotRay(origin, direction);
    RaycastHit hit;
    bool struck = Physics::Raycast(origin, direction, hit, range, hitLayers, QueryTriggerInteraction::Ignore);
    Vector3 end = struck ? hit.point : origin + direction * range;
    // The tracer leaves the muzzle even when the ray began at the camera; both end at the same
    // point.
    ShowShot(muzzle ? muzzle->transform.Position() : transform().Position(), end, struck);
    if (!struck) return true;
    lastHitPoint = hit.point;
    // The struck collider's own object first: a receiver on a limb hears the hit before its body does.
    if (Collider* c = hit.collider.get()) {
        CharacterMotor* carrier = GetComponentInParent<CharacterMotor>();
        DeliverHit(*c->gameObject, HitRecord{damage, hit.point, carrier ? carrier->gameObject : gameObject});
    }
    return true;
}

void Gun::OnDisable() {
    SetCarrierPose(false, false);
    HideShotEffects();
}
