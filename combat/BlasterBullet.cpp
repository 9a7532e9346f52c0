/*
 * Moves a bolt by script: each frame it steps forward, then casts a ray from its new position, and
 * the first hit ends the flight for good.
 */
#include "combat/BlasterBullet.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"

void BlasterBullet::Start() {
    _transform = &transform();
    // LifeTime is read here, so whoever spawns the bolt has to set it before the bolt starts.
    Destroy(*gameObject, LifeTime);
}

void BlasterBullet::Update() {
    if (_isCollisionDetected || !_transform) return;
    // At Speed 50 and a 0.02 s frame a step is 1 unit, so a hit can pull the bolt up to 2 units
    // forward.
    const float step = Speed * Time::deltaTime();
    _transform->SetPosition(_transform->Position() + _transform->Forward() * step);
    RaycastHit hit;
    // Looks two steps ahead, so a fast bolt does not pass through a thin wall.
    if (!Physics::Raycast(_transform->Position(), _transform->Forward(), hit, step * 2)) return;
    _isCollisionDetected = true;
    _transform->SetPosition(hit.point);
    if (DestroyOnCollision) Destroy(*gameObject, LifeTimeAfterCollision);
    if (ImpactEffect) {
        GameObject& impact = Instantiate(ImpactEffect, hit.point, Quat::identity);
        impact.transform.LookAt(hit.point + hit.normal);
        Destroy(impact, LifeTime);
    }
}

void BlasterBullet::Publish(Publisher<BlasterBullet>& p) {
    p.Field("Speed", &BlasterBullet::Speed)
        .Field("LifeTime", &BlasterBullet::LifeTime)
        .Field("LifeTimeAfterCollision", &BlasterBullet::LifeTimeAfterCollision)
        .Field("DestroyOnCollision", &BlasterBullet::DestroyOnCollision)
        .Field("_isCollisionDetected", &BlasterBullet::_isCollisionDetected);
}
