#include "population/TrafficCarHealth.h"

#include "common/Saturating.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kSpinSeconds = 1.0f;
constexpr float kExplosionForce = 199999, kExplosionRadius = 11;
constexpr float kRemoveAfter = 3.0f;
constexpr int kTutorialHit = 100;
}  // namespace

void TrafficCarHealth::Awake() {
    _Health = Health;
    LowHealth = Health / 3;
}

void TrafficCarHealth::DealDamage(int damage) {
    Health = SaturatingSub(Health, damage);
    UpdateSmoke();
    if (Health < 1) Dead();
}

void TrafficCarHealth::OnHit(const HitRecord& hit) {
    const GameManager* hub = GameManager::Instance.get();
    DealDamage(hub && hub->TutorialActive ? kTutorialHit : static_cast<int>(hit.damage));
}

void TrafficCarHealth::UpdateSmoke() {
    SetActive(LightSmoke, Health > LowHealth);
    SetActive(HeavySmoke, Health > 0 && Health <= LowHealth);
}

void TrafficCarHealth::TurnOnForceCollision() {
    ForceCollision = true;
    Turn = Random::Range(25.0f, 50.0f);
    TurnMultiplier = Random::Range(25.0f, 50.0f);
    Randomizer = Random::Range(0, 3);
    Invoke("ResetForceCollision", kSpinSeconds);
}

void TrafficCarHealth::ResetForceCollision() {
    ForceCollision = false;
}

void TrafficCarHealth::FixedUpdate() {
    if (!ForceCollision) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    const Transform& t = transform();
    const Vector3 axis = Randomizer == 2 ? t.Forward() : Randomizer == 1 ? t.Right() : t.Up();
    body->AddTorque(axis * Turn * TurnMultiplier, ForceMode::Impulse);
}

void TrafficCarHealth::Dead() {
    if (IsDead) return;
    SetActive(LightSmoke, false);
    SetActive(HeavySmoke, false);
    SetActive(DeathExplosion, true);
    if (Rigidbody* body = GetComponent<Rigidbody>())
        body->AddExplosionForce(kExplosionForce, transform().Position(), kExplosionRadius);
    IsDead = true;
    // The wanted level answers when it is in the scene.
    if (GameManager* hub = GameManager::Instance.get()) hub->IncreaseWantedLevel(LifeValue);
    ForceCollision = false;
    Invoke("RemoveCar", kRemoveAfter);
}

void TrafficCarHealth::RemoveCar() {
    gameObject->SetActive(false);
}

void TrafficCarHealth::Publish(Publisher<TrafficCarHealth>& p) {
    p.Op("DealDamage", &TrafficCarHealth::DealDamage)
        .Op("TurnOnForceCollision", &TrafficCarHealth::TurnOnForceCollision)
        .Op("ResetForceCollision", &TrafficCarHealth::ResetForceCollision)
        .Op("Dead", &TrafficCarHealth::Dead)
        .Op("RemoveCar", &TrafficCarHealth::RemoveCar)
        .Field("Health", &TrafficCarHealth::Health)
        .Field("_Health", &TrafficCarHealth::_Health)
        .Field("LifeValue", &TrafficCarHealth::LifeValue)
        .Field("LowHealth", &TrafficCarHealth::LowHealth)
        .Field("PoliceTrafficCar", &TrafficCarHealth::PoliceTrafficCar)
        .Field("PoliceOut", &TrafficCarHealth::PoliceOut)
        .Field("ForceCollision", &TrafficCarHealth::ForceCollision)
        .Field("Randomizer", &TrafficCarHealth::Randomizer)
        .Field("IsDead", &TrafficCarHealth::IsDead)
        .Field("DummyCar", &TrafficCarHealth::DummyCar);
}
