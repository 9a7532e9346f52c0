// The life of a flying enemy. At death it explodes, counts itself out of the
// hub's flying enemies, calls the next one 0.75 s later and is back in the
// flying pool 3 s after the blast; called off without a fight (the player has
// landed) it goes back at once, without a blast and without a successor.
#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/HitRecord.h"

class Material;
class MeshRenderer;

class FlyingTankHealth : public Component, public HitReceiver {
public:
    static constexpr float AvengeDelay = 0.75f;  // seconds from the blast to the next dispatch
    static constexpr float ResetDelay = 3.0f;    // seconds from the blast to the pool
    static constexpr float ExplosionForce = 199999;
    static constexpr float ExplosionRadius = 11;

    int Health = 100;  // the scene value is the starting health
    int _Health = 0;   // copied when created
    Ref<MeshRenderer> BodyMesh;
    std::shared_ptr<Material> DeathMaterial;
    Ref<GameObject> DeathExplosion;
    std::shared_ptr<Material> OriginalBodyMaterial;  // BodyMesh's, taken when created
    bool IsDead = false;

    void DealDamage(int Damage);
    void OnHit(const HitRecord& hit) override;  // whole points of the hit's damage
    void CheckDeath();
    void Dead();
    // Back to the pool at once: no blast, no successor.
    void DeadWithoutFight();
    void ResetCar();
    void Avenge();

    static void Publish(Publisher<FlyingTankHealth>& p);

protected:
    void Awake() override;

private:
    // The sensing sphere, the behaviour and the body box: off while wrecked.
    void SwitchParts(bool on);
};
