// The health, damage smoke, wreck and return to the pool shared by every
// police vehicle: patrol and transformer cars, tanks and helicopters.
#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/HitRecord.h"

class Material;
class MeshRenderer;
class RotorSpinner;

class PoliceCarHealth : public Component, public HitReceiver {
public:
    int Health = 100;  // the scene value is the starting health
    int _Health = 0;
    int LifeValue = 0;  // wanted points added when the unit is wrecked
    Ref<GameObject> LightSmoke, HeavySmoke;
    Ref<GameObject> Wheels, Doors;  // hidden while wrecked (not on helicopters)
    Ref<MeshRenderer> BodyMesh;
    std::shared_ptr<Material> DeathMaterial;
    Ref<GameObject> DeathExplosion;
    std::shared_ptr<Material> OriginalBodyMaterial;
    int LowHealth = 0;
    bool PoliceCar = false, TankCar = false, FlyingTank = false, Helicopter = false, TransformerCar = false;
    int PoolNumber = 0;  // 1 to 5: the wanted level's pool the unit belongs to
    bool IsDead = false;
    Ref<RotorSpinner> HeliCopterRotator;  // stopped when wrecked, spinning again at the reset
    Ref<GameObject> EnemyRangeSphere;  // its sphere collider senses the player
    bool ForceCollision = false;       // spinning after a blow
    float Turn = 0, TurnMultiplier = 0;
    int Randomizer = 0;  // the spin axis: 0 up, 1 right, 2 forward
    // Set by the dispatch, cleared by the return: a unit frees its slot once.
    bool Dispatched = false;

    void DealDamage(int damage);
    void OnHit(const HitRecord& hit) override;  // whole points of the hit's damage
    void TurnOnForceCollision();
    void CheckDeath();
    void DeadWithoutFight();
    void ResetCar();
    void ToggleWheelsAndDoors(bool On);
    void ResetForceCollision();

    static void Publish(Publisher<PoliceCarHealth>& p);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Dead();
    void UpdateSmoke();
};
