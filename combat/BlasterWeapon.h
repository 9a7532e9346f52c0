// An automatic blaster: every `Duration` seconds, while enabled, it flashes
// its light and muzzle particles and sends a harmless bolt straight ahead.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class ParticleSystem;

class BlasterWeapon : public Component {
public:
    Template Bullet;                     // carries a BlasterBullet
    Ref<ParticleSystem> MuzzleFlashPs;   // stopped when created; played with each bolt
    Ref<Component> ManualLightBehavior;  // the light flash: its "Play" runs with each bolt
    float BulletSpeed = 1;
    float LifeTime = 2;                // seconds a bolt lives
    float LifeTimeAfterCollision = 1;  // seconds a bolt stays after it struck
    float Duration = 1;                // seconds between bolts
    bool DestroyOnCollision = true;

    // Run-time.
    bool _isEnabled = false;
    std::vector<Ref<ParticleSystem>> _muzzleFlashEmitters;  // every particle system under the muzzle flash

    void Fire();

    static void Publish(Publisher<BlasterWeapon>& p);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetEmission(bool on);
};
