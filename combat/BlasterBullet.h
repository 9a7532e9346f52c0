// A blaster's bolt: flies straight ahead until a ray just ahead of it meets
// something, stops there and leaves its impact effect. It deals no damage.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class BlasterBullet : public Component {
public:
    float Speed = 1;
    float LifeTime = 2;                // seconds before it is removed
    float LifeTimeAfterCollision = 1;  // seconds it stays after striking
    bool DestroyOnCollision = true;
    Template ImpactEffect;  // may be empty

    // Run-time.
    Transform* _transform = nullptr;  // its own, taken when it starts
    bool _isCollisionDetected = false;

    static void Publish(Publisher<BlasterBullet>& p);

private:
    void Start() override;
    void Update() override;
};
