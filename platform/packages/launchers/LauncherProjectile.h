// A launcher's flying projectile: flies along its forward at `speed`, looks
// ahead each frame for what it would pass through, and explodes where it
// meets something of `hitLayers`, or where it is when its lifetime runs out.
// The blast hands a HitRecord of `damage` to each object within
// `blastRadius` (once per object, however many colliders it has), pushes
// their bodies away and plays the explosion; then the projectile is gone.
#pragma once
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"

class LauncherProjectile : public Component {
public:
    // Set in the template.
    float speed = 45;   // m/s
    float lifetime = 4; // seconds before it bursts in the air
    float damage = 80;
    float blastRadius = 6;
    float blastForce = 0;  // impulse on each body within the blast
    int hitLayers = ThirdPersonLayers::World;
    Template explosion;    // the effect left where it burst, for `explosionTime`
    float explosionTime = 2;

    // Run-time.
    Ref<GameObject> shooter;  // named in the hit records; set by the launcher
    bool exploded = false;
    Vector3 explodedAt{0};

    // Bursts at `point` now.
    void Explode(Vector3 point);

    static void Publish(Publisher<LauncherProjectile>&);

protected:
    void Update() override;

private:
    float age_ = 0;
};
