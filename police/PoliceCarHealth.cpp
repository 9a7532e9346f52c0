/*
 * Takes a police vehicle from its first damage through the wreck and back to its pool. Damage
 * lowers Health and refreshes the smoke; at zero or below, Dead() wrecks the unit, takes it off
 * its pool and has ResetCar run three seconds later. ResetCar restores parts, drive and health,
 * lists the unit in its pool again, hides it and gives its dispatch slot back. DeadWithoutFight
 * goes straight to ResetCar, and IsDead keeps either path from starting while the other is under
 * way. The spin after a blow runs beside this: TurnOnForceCollision draws it and FixedUpdate
 * applies it.
 */
#include "police/PoliceCarHealth.h"

#include <algorithm>

#include "combat/AmmoCounter.h"
#include "common/Saturating.h"
#include "common/VehicleDamage.h"
#include "enemies/hunters/EnemyHelicopterAI.h"
#include "enemies/hunters/EnemyTankAI.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "police/PoliceCarAI.h"
#include "police/PoliceUnitParts.h"
#include "police/RotorSpinner.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kExplosionForce = 199999;
constexpr float kExplosionRadius = 11;
constexpr float kHelicopterPush = 1500000;
constexpr float kTransformerScale = 1.15f;

void SetRotorSpeed(RotorSpinner* rotor, float speed) {
    if (rotor) rotor->Speed = speed;
}

// Does nothing when the unit lacks the component, so callers need not know which kind of vehicle
// they hold.
template <class Behaviour>
void EnableOwn(GameObject& unit, bool enabled) {
    if (auto* b = unit.GetComponent<Behaviour>()) b->SetEnabled(enabled);
}

void EnableRangeSphere(const Ref<GameObject>& sphere, bool enabled) {
    if (sphere)
        if (auto* collider = sphere->GetComponent<SphereCollider>()) collider->SetEnabled(enabled);
}
}  // namespace

void PoliceCarHealth::Awake() {
    // ResetCar refills Health from this copy of the scene value.
    _Health = Health;
    // Whole-number division: a Health of 100 gives 33.
    LowHealth = Health / 3;
    if (BodyMesh) OriginalBodyMaterial = BodyMesh->sharedMaterial();
}

void PoliceCarHealth::DealDamage(int damage) {
    Health = SaturatingSub(Health, damage);
    // The smoke comes before the death check because Dead() switches both smoke objects off; the
    // other way round, a fresh wreck could be left smoking.
    UpdateSmoke();
    if (Health <= 0) Dead();
}

void PoliceCarHealth::OnHit(const HitRecord& hit) { DealDamage(vehicle::WholeDamage(hit.damage)); }

void PoliceCarHealth::UpdateSmoke() { vehicle::ShowDamageSmoke(LightSmoke, HeavySmoke, Health, LowHealth); }

// The death test alone, for a Health value that was changed without DealDamage.
void PoliceCarHealth::CheckDeath() {
    if (Health <= 0) Dead();
}

void PoliceCarHealth::Dead() {
    // Health stays at or below zero until the reset, so more hits on a wreck come back here;
    // without this the wanted points and the pick-up would be given again.
    if (IsDead) return;
    GameManager* hub = GameManager::Instance.get();
    auto* body = GetComponent<Rigidbody>();

    SetActive(LightSmoke, false);
    SetActive(HeavySmoke, false);
    SetActive(DeathExplosion, true);
    if (body) {
        body->isKinematic = false;  // the agent no longer holds it: the blast throws it
        body->AddExplosionForce(kExplosionForce, transform().Position(), kExplosionRadius);
    }
    if (BodyMesh && DeathMaterial) BodyMesh->SetSharedMaterial(DeathMaterial);

    if (!Helicopter) ToggleWheelsAndDoors(false);
    EnableRangeSphere(EnemyRangeSphere, false);
    // Off before TurnOnForceCollision below, which frees the body only if it finds no enabled
    // agent.
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    auto* animator = GetComponent<Animator>();
    if (TankCar && !Helicopter) {
        if (animator) animator->SetEnabled(false);
    } else if (!Helicopter) {
        if (auto* ai = GetComponent<PoliceCarAI>()) ai->SetEnabled(false);
        if (animator) animator->SetEnabled(false);
    }

    // Wanted points are added here and not in DeadWithoutFight, so withdrawing a unit leaves the
    // wanted level alone.
    if (hub) hub->IncreaseWantedLevel(LifeValue);

    if (Helicopter && body) {
        body->useGravity = true;
        EnableOwn<EnemyHelicopterAI>(*gameObject, false);
        SetRotorSpeed(HeliCopterRotator.get(), 0);
        // ResetCar freezes a helicopter's X and Z position; with that still in force the push
        // below could not carry it sideways.
        body->constraints = RigidbodyConstraints::None;
        GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
        const Vector3 forward = player ? player->transform.Forward() : transform().Forward();
        // Up and slightly back along world axes: a forward of (0, 0, 1) becomes (0, 0.5, 0.9),
        // which makes a force of (0, 750000, 1350000).
        body->AddForce((forward + Vector3(0, 0.5f, -0.1f)) * kHelicopterPush);
        TurnOnForceCollision();
    }

    IsDead = true;
    // Off the idle list while it lies wrecked, so a dispatch cannot pick it before ResetCar puts
    // it back. A PoolNumber without a pool is skipped.
    if (hub)
        if (std::vector<Ref<GameObject>>* pool = hub->PolicePool(PoolNumber))
            std::erase_if(*pool, [this](const Ref<GameObject>& unit) { return unit == gameObject; });

    // A drawn 1 leaves ammo and anything else health; a helicopter leaves nothing.
    if (!Helicopter) {
        if (Random::Range(0, 2) == 1) {
            if (AmmoCounter* ammo = AmmoCounter::Instance.get()) ammo->ActivateAmmoPickUp(transform());
        } else if (hub) {
            hub->ActivateHealthPickUp(transform());
        }
    }
    // IsDead stays set during the wait, so a DeadWithoutFight in between returns at once and does
    // not cut the wreck short.
    Invoke("ResetCar", 3);
}

// Sends the unit home with no explosion, wanted points or pick-up.
void PoliceCarHealth::DeadWithoutFight() {
    if (IsDead) return;
    // ResetCar clears this again near its end; until then a nested call is turned away.
    IsDead = true;
    ResetCar();
}

void PoliceCarHealth::ResetCar() {
    GameManager* hub = GameManager::Instance.get();
    auto* body = GetComponent<Rigidbody>();
    // Both rotations about the ground axes stay frozen, so a reset car never tips over.
    if (PoliceCar && body) body->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;

    if (BodyMesh && OriginalBodyMaterial) BodyMesh->SetSharedMaterial(OriginalBodyMaterial);
    SetActive(DeathExplosion, false);
    SetActive(LightSmoke, false);  // like new: no smoke of the last run
    SetActive(HeavySmoke, false);
    if (!Helicopter) ToggleWheelsAndDoors(true);
    Health = _Health;
    EnableRangeSphere(EnemyRangeSphere, true);
    if (TransformerCar) transform().SetLocalScale(Vector3(kTransformerScale));

    // Makes the body kinematic again where there is an agent, undoing what Dead() or a spin did to
    // it.
    police::StartDriving(*gameObject);
    if (auto* ai = GetComponent<PoliceCarAI>()) {
        ai->SetEnabled(true);
        // A transformer's robot goes on fighting after its car is gone; every
        // other car takes its officers along.
        if (!(ai->TransformerPolice && ai->Once)) ai->RecallOfficers();
        ai->PoliceOut = false;
        // Cleared after the test above, which needs the old value to tell whether a transformer
        // has already arrived.
        ai->Once = false;
    }
    EnableOwn<EnemyTankAI>(*gameObject, true);
    if (auto* heli = GetComponent<EnemyHelicopterAI>()) {
        // Holds the helicopter over its spot on the ground plane; Dead() lifts this before the
        // push.
        if (body) body->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezePositionX;
        heli->SetEnabled(true);
    }
    if (Helicopter) {
        if (body) body->useGravity = false;
        SetRotorSpeed(HeliCopterRotator.get(), 359);
    }
    if (auto* siren = GetComponent<AudioSource>()) siren->SetEnabled(true);
    if (!Helicopter)
        if (auto* animator = GetComponent<Animator>()) {
            animator->SetEnabled(true);
            animator->Rebind();  // doors shut, not transformed
        }
    // Motion left over from the blast or a spin must not carry into the next run.
    if (body) {
        body->velocity = Vec3::zero;
        body->angularVelocity = Vec3::zero;
    }

    // Added only when absent: Dead() removed the unit but DeadWithoutFight did not, and a second
    // entry would let one unit be picked twice.
    if (hub)
        if (std::vector<Ref<GameObject>>* pool = hub->PolicePool(PoolNumber))
            if (std::find(pool->begin(), pool->end(), Ref<GameObject>(gameObject)) == pool->end())
                pool->push_back(gameObject);

    IsDead = false;
    // Hidden before the slot is freed: the dispatch that follows may send this very unit out again.
    gameObject->SetActive(false);
    if (Dispatched) {
        // Cleared before the call, since freeing the slot may dispatch this same unit and set the
        // mark anew; clearing it afterwards would wipe that new mark and the slot would not be
        // given back.
        Dispatched = false;
        if (hub) hub->FreePoliceSlot();
    }
}

void PoliceCarHealth::ToggleWheelsAndDoors(bool On) {
    SetActive(Wheels, On);
    SetActive(Doors, On);
}

void PoliceCarHealth::TurnOnForceCollision() {
    // A spin needs a body that forces move; the agent is off by now (parked or wrecked).
    if (auto* agent = GetComponent<NavMeshAgent>(); !agent || !agent->Enabled())
        if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = false;
    ForceCollision = true;
    const vehicle::SpinDraw spin = vehicle::DrawSpin();
    Turn = spin.turn;
    TurnMultiplier = spin.multiplier;
    Randomizer = spin.axis;
    // Ends the spin after one second by clearing the flag FixedUpdate checks.
    Invoke("ResetForceCollision", 1);
}

void PoliceCarHealth::ResetForceCollision() { ForceCollision = false; }

// Adds the drawn torque again on each physics step while ForceCollision is set, so the spin builds
// up instead of being a single kick.
void PoliceCarHealth::FixedUpdate() {
    if (!ForceCollision) return;
    auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    const Transform& t = transform();
    if (Helicopter) {
        // A helicopter spins about its own up axis whatever Randomizer says, and 25 times as hard:
        // Turn 2 and TurnMultiplier 3 give 10 * 15 = 150, against 6 for a car.
        body->AddTorque(t.Up() * (Turn * 5) * (TurnMultiplier * 5), ForceMode::Impulse);
        return;
    }
    body->AddTorque(vehicle::SpinAxis(t, Randomizer) * Turn * TurnMultiplier, ForceMode::Impulse);
}

// ResetCar and ResetForceCollision are also passed to Invoke by name in this class, so a rename
// has to cover those strings too.
void PoliceCarHealth::Publish(Publisher<PoliceCarHealth>& p) {
    p.Op("DealDamage", &PoliceCarHealth::DealDamage)
        .Op("TurnOnForceCollision", &PoliceCarHealth::TurnOnForceCollision)
        .Op("CheckDeath", &PoliceCarHealth::CheckDeath)
        .Op("DeadWithoutFight", &PoliceCarHealth::DeadWithoutFight)
        .Op("ResetCar", &PoliceCarHealth::ResetCar)
        .Op("ToggleWheelsAndDoors", &PoliceCarHealth::ToggleWheelsAndDoors)
        .Op("ResetForceCollision", &PoliceCarHealth::ResetForceCollision)
        .Field("Health", &PoliceCarHealth::Health)
        .Field("_Health", &PoliceCarHealth::_Health)
        .Field("LifeValue", &PoliceCarHealth::LifeValue)
        .Field("LowHealth", &PoliceCarHealth::LowHealth)
        .Field("PoolNumber", &PoliceCarHealth::PoolNumber)
        .Field("IsDead", &PoliceCarHealth::IsDead)
        .Field("ForceCollision", &PoliceCarHealth::ForceCollision)
        .Field("Dispatched", &PoliceCarHealth::Dispatched);
}
