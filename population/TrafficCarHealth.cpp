/*
 * Takes a car from its first damage to a wreck and back to new. OnHit turns a hit into whole
 * points for DealDamage, which sets the smoke, lets a police car's officer out and calls Dead when
 * health runs out. Dead and DeadWithoutExplosion both go through LeaveTraffic, which reports the
 * loss to the district, and IsDead keeps that to once per life. ResetCar clears the flag and
 * restores health, hull, wheels and material, using what Awake saved.
 */
#include "population/TrafficCarHealth.h"

#include "common/Saturating.h"
#include "common/VehicleDamage.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "population/CharacterNavigationController.h"
#include "population/LifeSpawner.h"
#include "population/PopulationParts.h"
#include "population/WayPointNavigator.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"
#include "traffic/CarArtificialIntelligence.h"

namespace {
constexpr float kSpinSeconds = 1.0f;
constexpr float kExplosionForce = 199999, kExplosionRadius = 11;
constexpr float kRemoveAfter = 3.0f;
constexpr int kTutorialHit = 100;
constexpr float kTrafficScale = 0.75f;

// The car's first collider: the hull that blocks and takes the hits.
Collider* FirstCollider(const GameObject& car) { return car.GetComponent<Collider>(); }
}  // namespace

void TrafficCarHealth::Awake() {
    // Saved before any damage, since ResetCar restores from here. LowHealth below is an integer
    // third: 100 gives 33.
    _Health = Health;
    LowHealth = Health / 3;
    if (BodyMesh) OriginalBodyMaterial = BodyMesh->sharedMaterial();
}

void TrafficCarHealth::DealDamage(int damage) {
    Health = SaturatingSub(Health, damage);
    // Comes before Dead, which switches both smokes off; the other way round, a wreck could be
    // left smoking.
    vehicle::ShowDamageSmoke(LightSmoke, HeavySmoke, Health, LowHealth);
    if (!DummyCar) BrakeLightsOff();
    if (Health < 1) Dead();
    // Still checked after Dead, so a first blow that destroys a police car lets its officer out
    // too.
    if (PoliceTrafficCar && !Hit) {
        InstantiatePoliceman();
        Hit = true;
    }
}

void TrafficCarHealth::OnHit(const HitRecord& hit) {
    const GameManager* hub = GameManager::Instance.get();
    // In the tutorial a hit takes 100 points whatever its own damage, so a car at the default
    // Health of 100 is wrecked by one.
    DealDamage(hub && hub->TutorialActive ? kTutorialHit : vehicle::WholeDamage(hit.damage));
}

void TrafficCarHealth::InstantiatePoliceman() {
    if (PoliceOut) return;
    if (auto* walker = GetComponent<CharacterNavigationController>()) walker->KillPower();
    if (PoliceMan) {
        const Transform& at = PoliceManSpot ? PoliceManSpot->transform : transform();
        GameObject& officer = Instantiate(PoliceMan, at.Position(), at.Rotation());
        // Police like the units' own officers: it goes when the wanted level ends.
        if (GameManager* hub = GameManager::Instance.get()) hub->RegisterPoliceUnit(officer);
    } else {
        Debug::LogWarning("TrafficCarHealth " + gameObject->name + ": no officer to let out");
    }
    // Set even when there was no officer to create, so later calls return at the top until
    // ResetCar clears it.
    PoliceOut = true;
}

void TrafficCarHealth::TurnOnForceCollision() {
    // The walker no longer drives it: the spin and the push move the body.
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = false;
    ForceCollision = true;
    const vehicle::SpinDraw spin = vehicle::DrawSpin();
    Turn = spin.turn;
    TurnMultiplier = spin.multiplier;
    Randomizer = spin.axis;
    Invoke("ResetForceCollision", kSpinSeconds);
}

void TrafficCarHealth::ResetForceCollision() { ForceCollision = false; }

void TrafficCarHealth::FixedUpdate() {
    if (!ForceCollision) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    // Added at each physics step while ForceCollision holds, so the spin builds up over its
    // second.
    body->AddTorque(vehicle::SpinAxis(transform(), Randomizer) * Turn * TurnMultiplier, ForceMode::Impulse);
}

void TrafficCarHealth::CheckDeath() {
    if (Health < 1) Dead();
}

void TrafficCarHealth::Dead() {
    // A second pass would register the loss twice and add the wanted points again.
    if (IsDead) return;
    SetActive(LightSmoke, false);
    SetActive(HeavySmoke, false);
    SetActive(DeathExplosion, true);
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        // A traffic car loses its hull below: held where it burns rather than
        // sinking through the road. A dummy keeps its hull and is thrown.
        body->isKinematic = !DummyCar;
        // Moves only a dummy: a kinematic body doesn't respond to forces.
        body->AddExplosionForce(kExplosionForce, transform().Position(), kExplosionRadius);
    }
    if (BodyMesh && DeathMaterial) BodyMesh->SetSharedMaterial(DeathMaterial);
    ToggleWheels(false);
    if (!DummyCar) {
        if (Collider* hull = FirstCollider(*gameObject)) hull->SetEnabled(false);
    }
    LeaveTraffic(false);
    IsDead = true;
    if (GameManager* hub = GameManager::Instance.get()) hub->IncreaseWantedLevel(LifeValue);
    ForceCollision = false;
    // The district's SpawnTime has to stay longer than this. At its default of 9 s the car is
    // removed 6 s before the respawn; with a shorter time than 3 s, RemoveCar would hide a car
    // already reset.
    Invoke("RemoveCar", kRemoveAfter);
}

void TrafficCarHealth::DeadWithoutExplosion() {
    if (!IsDead) {
        // A police car keeps its animator enabled here, unlike in Dead.
        LeaveTraffic(PoliceTrafficCar);
        ForceCollision = false;
    }
    // Blocks a later Dead, so further damage brings no blast, wanted points or second loss.
    IsDead = true;
}

void TrafficCarHealth::LeaveTraffic(bool keepAnimator) {
    // A dummy car belongs to no district: there is no loss to count.
    if (!DummyCar) {
        // Both callers test IsDead first, because the spawner counts each call as one more lost
        // member.
        if (LifeSpawner* spawner = LifeSpawner::Of(*gameObject)) spawner->RegisterTrafficLoss(gameObject);
        else Debug::LogWarning("TrafficCarHealth " + gameObject->name + ": no spawner to tell of its loss");
    }
    GameObject& car = *gameObject;
    EnableOn<CharacterNavigationController>(car, false);
    if (!keepAnimator) EnableOn<Animator>(car, false);
    EnableOn<WayPointNavigator>(car, false);
    if (!DummyCar) {
        BrakeLightsOff();
        if (CarArtificialIntelligence* sensor = CarSensor.get()) sensor->TurnOffRadar();
    }
}

void TrafficCarHealth::BrakeLightsOff() {
    if (CarArtificialIntelligence* sensor = CarSensor.get()) SetActive(sensor->BrakeLights, false);
}

void TrafficCarHealth::ToggleWheels(bool On) {
    for (const Ref<GameObject>& wheel : Wheels) SetActive(wheel, On);
}

// Switched off, not destroyed: the spawner's list holds this same object for Respawn.
void TrafficCarHealth::RemoveCar() { gameObject->SetActive(false); }

void TrafficCarHealth::ResetCar() {
    GameObject& car = *gameObject;
    PoliceOut = false;
    // Has to find the same collider Dead switched off, so the hull must stay the first one on the
    // car.
    if (Collider* hull = FirstCollider(car)) hull->SetEnabled(true);
    if (auto* body = GetComponent<Rigidbody>()) {
        // Both ground axes frozen, so a car back on the road never tips over;
        // driven by its walker again.
        body->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
        body->isKinematic = !DummyCar;
        body->velocity = Vec3::zero;
        body->angularVelocity = Vec3::zero;
    }
    if (auto* walker = GetComponent<CharacterNavigationController>()) {
        walker->RestartPower();
        walker->SetEnabled(true);
    }
    if (auto* animator = GetComponent<Animator>()) animator->Rebind();  // not transformed, doors shut
    if (!PoliceTrafficCar) {
        EnableOn<Animator>(car, false);
        transform().SetLocalScale(Vector3(kTrafficScale));
    }
    EnableOn<WayPointNavigator>(car, true);
    if (!DummyCar) {
        BrakeLightsOff();
        // A wrecked car's sensor was told it is wrecked, and may have switched its object off.
        if (CarArtificialIntelligence* sensor = CarSensor.get()) sensor->TurnOnRadar();
    }
    if (BodyMesh && OriginalBodyMaterial) BodyMesh->SetSharedMaterial(OriginalBodyMaterial);
    SetActive(DeathExplosion, false);
    SetActive(LightSmoke, false);  // like new: no smoke of the last run
    SetActive(HeavySmoke, false);
    ToggleWheels(true);
    // Without this the car would return with the health it was lost with, and after an explosion
    // the next hit would wreck it at once.
    Health = _Health;
    // Goes with PoliceOut above: DealDamage tests one and InstantiatePoliceman the other, so both
    // must be down before a new officer can get out.
    if (PoliceTrafficCar) Hit = false;
    ForceCollision = false;
    IsDead = false;
}

void TrafficCarHealth::Publish(Publisher<TrafficCarHealth>& p) {
    // Dead and TurnOnForceCollision schedule RemoveCar and ResetForceCollision by name, so those
    // strings must match the ones here.
    p.Op("DealDamage", &TrafficCarHealth::DealDamage)
        .Op("TurnOnForceCollision", &TrafficCarHealth::TurnOnForceCollision)
        .Op("ResetForceCollision", &TrafficCarHealth::ResetForceCollision)
        .Op("InstantiatePoliceman", &TrafficCarHealth::InstantiatePoliceman)
        .Op("CheckDeath", &TrafficCarHealth::CheckDeath)
        .Op("Dead", &TrafficCarHealth::Dead)
        .Op("DeadWithoutExplosion", &TrafficCarHealth::DeadWithoutExplosion)
        .Op("ToggleWheels", &TrafficCarHealth::ToggleWheels)
        .Op("RemoveCar", &TrafficCarHealth::RemoveCar)
        .Op("ResetCar", &TrafficCarHealth::ResetCar)
        .Field("Health", &TrafficCarHealth::Health)
        .Field("_Health", &TrafficCarHealth::_Health)
        .Field("LifeValue", &TrafficCarHealth::LifeValue)
        .Field("LowHealth", &TrafficCarHealth::LowHealth)
        .Field("PoliceTrafficCar", &TrafficCarHealth::PoliceTrafficCar)
        .Field("PoliceOut", &TrafficCarHealth::PoliceOut)
        .Field("Hit", &TrafficCarHealth::Hit)
        .Field("ForceCollision", &TrafficCarHealth::ForceCollision)
        .Field("Randomizer", &TrafficCarHealth::Randomizer)
        .Field("IsDead", &TrafficCarHealth::IsDead)
        .Field("DummyCar", &TrafficCarHealth::DummyCar);
}
