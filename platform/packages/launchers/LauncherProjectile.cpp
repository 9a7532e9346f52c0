/*
 * Advances a projectile by casting a ray over each frame's travel, and bursts it at the first hit
 * or when its lifetime is spent. Update decides when and where, while Explode does the one-time
 * work of damage, push, effect and removal. The exploded flag joins them: it is set before any hit
 * is delivered, so a further call during the blast does nothing.
 */
#include "platform/packages/launchers/LauncherProjectile.h"

#include <set>

#include "platform/engine/Time.h"
#include "platform/packages/thirdperson/HitRecord.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void LauncherProjectile::Publish(Publisher<LauncherProjectile>& p) {
    p.Field("speed", &LauncherProjectile::speed)
        .Field("damage", &LauncherProjectile::damage)
        .Field("blastRadius", &LauncherProjectile::blastRadius)
        .Field("exploded", &LauncherProjectile::exploded);
}

void LauncherProjectile::Update() {
    if (exploded) return;
    float step = Time::deltaTime();
    if (step <= 0) return;
    age_ += step;
    Vector3 from = transform().Position();
    Vector3 forward = transform().Forward();
    // The ray is exactly as long as the move, so fast flight does not skip thin walls: 45 m/s over
    // 0.02 s checks and then covers 0.9 m.
    float travel = speed * step;
    RaycastHit hit;
    if (Physics::Raycast(from, forward, hit, travel, hitLayers, QueryTriggerInteraction::Ignore)) {
        Explode(hit.point);
        return;
    }
    transform().SetPosition(from + forward * travel);
    if (age_ >= lifetime) Explode(transform().Position());
}

void LauncherProjectile::Explode(Vector3 point) {
    if (exploded) return;
    exploded = true;
    explodedAt = point;
    transform().SetPosition(point);
    // One hit an object: a car of several colliders is not struck once per collider.
    std::set<const GameObject*> struck;
    std::vector<Ref<Collider>> inBlast;
    for (Collider* c : Physics::OverlapSphere(point, blastRadius, hitLayers, QueryTriggerInteraction::Ignore))
        inBlast.emplace_back(c);
    for (const Ref<Collider>& ref : inBlast) {
        Collider* c = ref.get();
        if (!c) continue;  // gone while an earlier one took its hit
        Rigidbody* body = c->attachedRigidbody();
        // Colliders without a body are grouped by the root of their hierarchy, so two of them
        // under one root count as a single struck object.
        const GameObject* owner = body ? body->gameObject : c->transform().Root().gameObject;
        if (!struck.insert(owner).second) continue;
        DeliverHit(*c->gameObject, HitRecord{damage, point, shooter.get()});
        if (body && blastForce > 0 && !body->isKinematic)
            body->AddExplosionForce(blastForce, point, blastRadius, 1, ForceMode::Impulse);
    }
    if (explosion) {
        GameObject& burst = Instantiate(explosion, point, Quat::identity);
        Destroy(burst, explosionTime);
    }
    Destroy(*gameObject);
}
