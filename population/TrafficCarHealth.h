// A car's health: the traffic cars that drive the roads and the parked dummy
// cars ("DummyCar": no sensor, no spawner, only damaged, pushed and spun).
// Damage brings smoke, a police traffic car's first blow lets its officer
// out, and health below 1 explodes the car, adds its wanted points and takes
// it off the street 3 s later; the district's respawn resets it (ResetCar).
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/HitRecord.h"

class CarArtificialIntelligence;
class Material;
class MeshRenderer;

class TrafficCarHealth : public Component, public HitReceiver {
public:
    // Set in the scene.
    int Health = 100;  // current health; the scene value is the starting health
    int _Health = 0;   // starting health, copied when created
    int LifeValue = 0; // wanted points its explosion adds
    Ref<GameObject> LightSmoke, HeavySmoke;
    std::vector<Ref<GameObject>> Wheels;  // hidden while wrecked
    Ref<MeshRenderer> BodyMesh;
    std::shared_ptr<Material> DeathMaterial;
    Ref<GameObject> DeathExplosion;
    std::shared_ptr<Material> OriginalBodyMaterial;  // taken when created
    int LowHealth = 0;  // Health / 3 at creation: heavy smoke from here down
    bool PoliceTrafficCar = false;  // a police car in the traffic, with an officer inside
    Ref<GameObject> PoliceManSpot;  // where its officer gets out
    Template PoliceMan;             // the officer
    bool PoliceOut = false;
    bool Hit = false;  // a police traffic car has been struck
    // The spin after a blow.
    bool ForceCollision = false;
    float Turn = 0, TurnMultiplier = 0;
    int Randomizer = 0;  // spin axis: 0 up, 1 right, 2 forward
    bool IsDead = false;
    Ref<CarArtificialIntelligence> CarSensor;
    bool DummyCar = false;  // a parked car: no loss registered, no sensor calls

    void DealDamage(int damage);
    void OnHit(const HitRecord& hit) override;
    // Starts a one-second spin.
    void TurnOnForceCollision();
    void ResetForceCollision();
    // Lets the officer out, once.
    void InstantiatePoliceman();
    void CheckDeath();
    // Explodes: smoke off, the blast, the wanted points, the wreck removed 3 s later.
    void Dead();
    // Taken off the street without a blast or wanted points (the traffic robot took its place).
    void DeadWithoutExplosion();
    void ToggleWheels(bool On);
    void RemoveCar();
    // Like new, for the district's respawn.
    void ResetCar();

    static void Publish(Publisher<TrafficCarHealth>& p);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // Leaves the street: the loss counted by the district, the driving and the sensor off.
    void LeaveTraffic(bool keepAnimator);
    void BrakeLightsOff();
};
