// A weapon launcher: each Fire sends one shot from its object along its
// forward, scattered by up to `spread` degrees. Without a projectile the shot
// is instant: a ray out to `range` whose struck object is handed a HitRecord,
// drawn as a tracer with a muzzle flash for a moment. With a projectile
// template each Fire sends a copy flying instead (a missile, see
// LauncherProjectile).
#pragma once
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"

class LineRenderer;

class WeaponLauncher : public Component {
public:
    // Set in the scene.
    float damage = 5;  // per instant shot
    float range = 150;
    float spread = 0;  // degrees
    int hitLayers = ThirdPersonLayers::World;
    Template projectile;          // set: each Fire sends a copy of it flying
    Ref<LineRenderer> tracer;     // drawn along each instant shot for `effectTime`, when set
    Ref<GameObject> muzzleFlash;  // shown with each shot for `effectTime`, when set
    float effectTime = 0.05f;
    Ref<GameObject> impactSpark;  // moved to where an instant shot lands and played, when set
    Ref<GameObject> shooter;      // named in the hit records; this object when empty

    // Run-time.
    int shotsFired = 0;
    Vector3 lastHitPoint{0};
    Ref<GameObject> lastProjectile;

    void Fire();
    void HideShotEffects();

    static void Publish(Publisher<WeaponLauncher>&);

protected:
    void OnDisable() override;

private:
    Vector3 ShotDirection() const;
    void ShootInstant(Vector3 from, Vector3 direction);
    void ShowShot(Vector3 from, Vector3 to, bool struck);
};
