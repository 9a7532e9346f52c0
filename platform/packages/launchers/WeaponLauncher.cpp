/*
 * Fires one shot per call, either as an immediate ray hit or as a spawned projectile. Fire takes
 * the origin and scattered direction, then branches on whether a projectile template is set; both
 * branches go through ShowShot, which schedules HideShotEffects. An instant shot deals this
 * component's damage, while a flying one carries its own and is given just the shooter.
 */
#include "platform/packages/launchers/WeaponLauncher.h"

#include "platform/engine/Random.h"
#include "platform/packages/launchers/LauncherProjectile.h"
#include "platform/packages/thirdperson/HitRecord.h"
#include "platform/packages/thirdperson/ShotLook.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr int kSparksPerHit = 10;
}

void WeaponLauncher::Publish(Publisher<WeaponLauncher>& p) {
    p.Op("Fire", &WeaponLauncher::Fire)
        .Op("HideShotEffects", &WeaponLauncher::HideShotEffects)
        .Field("damage", &WeaponLauncher::damage)
        .Field("range", &WeaponLauncher::range)
        .Field("spread", &WeaponLauncher::spread)
        .Field("shotsFired", &WeaponLauncher::shotsFired);
}

Vector3 WeaponLauncher::ShotDirection() const {
    if (spread <= 0) return transform().Forward();
    // Pitch and yaw are drawn independently, so the scatter fills a square rather than a circle:
    // with a spread of 3, a corner shot is about 4.2 degrees off.
    Vector3 scatter{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
    return transform().Rotation() * Quat::Euler(scatter) * Vec3::forward;
}

void WeaponLauncher::Fire() {
    ++shotsFired;
    Vector3 from = transform().Position();
    Vector3 direction = ShotDirection();
    GameObject* by = shooter ? shooter.get() : gameObject;
    if (!projectile) {
        ShootInstant(from, direction);
        return;
    }
    GameObject& flying = Instantiate(projectile, from, Quat::LookRotation(direction));
    if (auto* p = flying.GetComponent<LauncherProjectile>()) p->shooter = by;
    lastProjectile = &flying;
    ShowShot(from, from, false);  // the flash of the launch
}

void WeaponLauncher::ShootInstant(Vector3 from, Vector3 direction) {
    RaycastHit hit;
    bool struck = Physics::Raycast(from, direction, hit, range, hitLayers, QueryTriggerInteraction::Ignore);
    Vector3 end = struck ? hit.point : from + direction * range;
    ShowShot(from, end, struck);
    if (!struck) return;
    lastHitPoint = hit.point;
    if (Collider* c = hit.collider.get())
        DeliverHit(*c->gameObject, HitRecord{damage, hit.point, shooter ? shooter.get() : gameObject});
}

void WeaponLauncher::ShowShot(Vector3 from, Vector3 to, bool struck) {
    if (!ShowShotLook(tracer.get(), muzzleFlash.get(), impactSpark.get(), from, to, struck, kSparksPerHit)) return;
    // Restarts the countdown for rapid fire: with an effectTime of 0.05, a second shot 0.03 s
    // after the first would otherwise lose its effects after 0.02 s.
    CancelInvoke("HideShotEffects");
    Invoke("HideShotEffects", effectTime);
}

void WeaponLauncher::HideShotEffects() { HideShotLook(tracer.get(), muzzleFlash.get()); }

// Clears the effects at once, so a launcher switched off in the middle of a shot does not leave
// them showing.
void WeaponLauncher::OnDisable() { HideShotEffects(); }
