// A car's health: damage with its smoke, the spin after a blow and the
// explosion that wrecks it. For now it serves the parked dummy cars of the
// city ("DummyCar"), which can only be damaged, pushed and spun; the traffic
// grows it into the driving cars' health.
#pragma once
#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/HitRecord.h"

class TrafficCarHealth : public Component, public HitReceiver {
public:
    // Set in the scene.
    int Health = 100;  // current health; the scene value is the starting health
    int _Health = 0;   // starting health, copied when created
    int LifeValue = 0; // wanted points its explosion adds
    Ref<GameObject> LightSmoke, HeavySmoke;
    Ref<GameObject> DeathExplosion;
    int LowHealth = 0;  // Health / 3 at creation: heavy smoke from here down
    bool PoliceTrafficCar = false;
    bool PoliceOut = false;
    bool Hit = false;
    // The spin after a blow.
    bool ForceCollision = false;
    float Turn = 0, TurnMultiplier = 0;
    int Randomizer = 0;  // spin axis: 0 up, 1 right, 2 forward
    bool IsDead = false;
    bool DummyCar = false;  // a parked car with no sensor and no spawner

    void DealDamage(int damage);
    void OnHit(const HitRecord& hit) override;
    // Starts a one-second spin.
    void TurnOnForceCollision();
    void ResetForceCollision();
    // Explodes: smoke off, the blast, the wanted points, the wreck removed 3 s later.
    void Dead();
    void RemoveCar();

    static void Publish(Publisher<TrafficCarHealth>& p);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void UpdateSmoke();
};
