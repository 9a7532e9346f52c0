/*
 * Fires bolts on a repeating timer that is started once; a flag set in OnEnable and cleared in
 * OnDisable decides whether a tick does anything. Each bolt takes its speed and lifetimes from the
 * weapon, which overwrites the template's own values. The muzzle emitters are gathered once in
 * Awake, and enabling or disabling the weapon then switches their emission.
 */
#include "combat/BlasterWeapon.h"

#include "combat/BlasterBullet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/ParticleSystem.h"

void BlasterWeapon::Awake() {
    if (ParticleSystem* flash = MuzzleFlashPs.get()) {
        flash->Stop(true);
        for (ParticleSystem* emitter : flash->GetComponentsInChildren<ParticleSystem>(true))
            _muzzleFlashEmitters.push_back(emitter);
    }
}

void BlasterWeapon::Start() {
    // The first tick comes after 1 second, whatever Duration is.
    InvokeRepeating("Fire", 1, Duration);
}

void BlasterWeapon::OnEnable() {
    _isEnabled = true;
    SetEmission(true);
}

void BlasterWeapon::OnDisable() {
    _isEnabled = false;
    SetEmission(false);
}

void BlasterWeapon::SetEmission(bool on) {
    for (const Ref<ParticleSystem>& emitter : _muzzleFlashEmitters)
        if (ParticleSystem* e = emitter.get()) e->emission.enabled = on;
}

void BlasterWeapon::Fire() {
    // The repeat runs on while the blaster is switched off; those bolts are skipped.
    if (!_isEnabled) return;
    if (Component* light = ManualLightBehavior.get()) light->CallOperation("Play");
    if (ParticleSystem* flash = MuzzleFlashPs.get()) flash->Play();
    if (!Bullet) {
        Debug::LogError("BlasterWeapon: no Bullet template on " + gameObject->name);
        return;
    }
    GameObject& bolt = Instantiate(Bullet, transform().Position(), transform().Rotation());
    // These values must be in place before the bolt's Start, which uses LifeTime to book its own
    // removal.
    if (BlasterBullet* bullet = bolt.GetComponent<BlasterBullet>()) {
        bullet->Speed = BulletSpeed;
        bullet->LifeTime = LifeTime;
        bullet->LifeTimeAfterCollision = LifeTimeAfterCollision;
        bullet->DestroyOnCollision = DestroyOnCollision;
    } else {
        Debug::LogError("BlasterWeapon: the Bullet template " + Bullet.name + " has no BlasterBullet");
    }
    // Booked here as well, so that an object without a BlasterBullet still goes away.
    Destroy(bolt, LifeTime);
}

void BlasterWeapon::Publish(Publisher<BlasterWeapon>& p) {
    p.Op("Fire", &BlasterWeapon::Fire)
        .Field("BulletSpeed", &BlasterWeapon::BulletSpeed)
        .Field("LifeTime", &BlasterWeapon::LifeTime)
        .Field("LifeTimeAfterCollision", &BlasterWeapon::LifeTimeAfterCollision)
        .Field("Duration", &BlasterWeapon::Duration)
        .Field("DestroyOnCollision", &BlasterWeapon::DestroyOnCollision)
        .Field("_isEnabled", &BlasterWeapon::_isEnabled);
}
