/*
 * Takes a flier from damage to wreck and back to the hub's pool. Damage that empties Health leads
 * to Dead, which shows the blast, counts the flier out and schedules Avenge and ResetCar;
 * DeadWithoutFight goes straight to ResetCar. Both ways in test IsDead, so one life is counted out
 * once.
 */
#include "enemies/FlyingTankHealth.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/Saturating.h"
#include "enemies/hunters/FlyingEnemyAI.h"
#include "platform/audio/AudioSource.h"
#include "enemies/EnemyParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
using enemyparts::EnableOn;

// Held at 0, because a negative count would let the dispatch send more fliers than its maximum.
void CountOut(GameManager* hub) {
    if (hub) hub->ActiveFlyingEnemies = std::max(0, hub->ActiveFlyingEnemies - 1);
}
}  // namespace

// ResetCar restores from these two copies, so they must be taken before any damage or change of
// material.
void FlyingTankHealth::Awake() {
    if (MeshRenderer* body = BodyMesh.get()) OriginalBodyMaterial = body->sharedMaterial();
    _Health = Health;
}

// The subtraction saturates, so an extreme hit cannot wrap round to a healthy value.
void FlyingTankHealth::DealDamage(int Damage) {
    Health = SaturatingSub(Health, Damage);
    if (Health <= 0) Dead();
}

void FlyingTankHealth::OnHit(const HitRecord& hit) {
    // Toward zero, held to what an int holds.
    const float damage = std::clamp(std::trunc(hit.damage), static_cast<float>(INT_MIN), static_cast<float>(INT_MAX) - 128);
    // INT_MAX as a float rounds up to 2147483648, which an int cannot hold; less 128 it is
    // 2147483520, the largest float that fits. A hit of 12.9 costs 12 points.
    DealDamage(static_cast<int>(damage));
}

void FlyingTankHealth::CheckDeath() {
    if (Health <= 0) Dead();
}

void FlyingTankHealth::SwitchParts(bool on) {
    GameObject& self = *gameObject;
    EnableOn<SphereCollider>(self, on);
    if (auto* ai = GetComponent<FlyingEnemyAI>()) {
        // Cleared on the way out, so that a revived flier does not start with an old sighting.
        if (!on) ai->PlayerFound = false;
        ai->SetEnabled(on);
    }
    EnableOn<BoxCollider>(self, on);
}

void FlyingTankHealth::Dead() {
    if (IsDead) return;
    SetActive(DeathExplosion, true);
    if (auto* body = GetComponent<Rigidbody>())
        body->AddExplosionForce(ExplosionForce, transform().Position(), ExplosionRadius);
    if (MeshRenderer* body = BodyMesh.get(); body && DeathMaterial) body->SetSharedMaterial(DeathMaterial);
    SwitchParts(false);
    IsDead = true;
    CountOut(GameManager::Instance.get());
    // The successor is requested before ResetCar puts this flier back, so it comes from those
    // already waiting in the pool.
    Invoke("Avenge", AvengeDelay);
    Invoke("ResetCar", ResetDelay);
}

void FlyingTankHealth::Avenge() {
    // Only a request: the hub sends none if the player has stopped flying, the maximum is out or
    // the pool is empty.
    if (GameManager* hub = GameManager::Instance.get()) hub->SpawnFlyingEnemies();
    Debug::Log("AVenge Called");
}

void FlyingTankHealth::ResetCar() {
    if (MeshRenderer* body = BodyMesh.get(); body && OriginalBodyMaterial) body->SetSharedMaterial(OriginalBodyMaterial);
    SetActive(DeathExplosion, false);
    Health = _Health;
    SwitchParts(true);
    EnableOn<AudioSource>(*gameObject, true);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->velocity = Vec3::zero;  // the blast's push stays with the wreck
        body->angularVelocity = Vec3::zero;
    }
    // Joins at the back while the dispatch takes from the front, so the fliers take turns.
    if (GameManager* hub = GameManager::Instance.get()) hub->FlyingEnemyPool.push_back(gameObject);
    IsDead = false;
    // Last, once health, parts and IsDead are restored, so the dispatch only has to place the
    // flier and activate it.
    gameObject->SetActive(false);
}

void FlyingTankHealth::DeadWithoutFight() {
    // A wreck already waiting for its ResetCar is left to it; otherwise it would be counted out
    // and pooled twice.
    if (IsDead) return;
    IsDead = true;
    CountOut(GameManager::Instance.get());
    ResetCar();
}

void FlyingTankHealth::Publish(Publisher<FlyingTankHealth>& p) {
    p.Op("DealDamage", &FlyingTankHealth::DealDamage)
        .Op("CheckDeath", &FlyingTankHealth::CheckDeath)
        .Op("Dead", &FlyingTankHealth::Dead)
        .Op("DeadWithoutFight", &FlyingTankHealth::DeadWithoutFight)
        .Op("ResetCar", &FlyingTankHealth::ResetCar)
        .Op("Avenge", &FlyingTankHealth::Avenge)
        .Field("Health", &FlyingTankHealth::Health)
        .Field("_Health", &FlyingTankHealth::_Health)
        .Field("BodyMesh", &FlyingTankHealth::BodyMesh)
        .Field("DeathExplosion", &FlyingTankHealth::DeathExplosion)
        .Field("IsDead", &FlyingTankHealth::IsDead);
}
