/*
 * Takes an enemy through damage, death and return to its pool, with Health, Dead and Hit as the
 * state its methods share. DealDamage and OnHit lower Health, and at zero or below Die hides the
 * body, pays out and either schedules Reset or removes the object. DeadWithoutFight skips the
 * payout and goes straight to Reset. Both ends use SwitchBody, so a part switched off at death
 * comes back at the reset. Start must have copied Health into _Health before a reset, which
 * restores Health from it.
 */
#include "enemies/EnemyHealth.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "combat/AmmoCounter.h"
#include "common/Saturating.h"
#include "platform/animation/Animator.h"
#include "enemies/EnemyParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "population/ActivateEnemyAI.h"
#include "population/AggressiveHitDetector.h"
#include "population/EnemyAI.h"
#include "population/MobTrigger.h"
#include "population/ParentPool.h"
#include "quests/QuestData.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
using enemyparts::EnableOn;

void AddOnce(std::vector<Ref<GameObject>>& pool, GameObject& unit) {
    // A police unit withdrawn by DeadWithoutFight never left the pool list, so adding it without
    // this check would list it twice.
    if (std::find(pool.begin(), pool.end(), Ref<GameObject>(unit)) == pool.end()) pool.push_back(&unit);
}

MobInteractable* MobOf(GameObject& enemy) {
    ParentPool* pool = enemy.GetComponent<ParentPool>();
    // Null when the enemy has no ParentPool or that pool has no trigger; callers test for it.
    return pool ? pool->MobTriggerPool.get() : nullptr;
}
}  // namespace

void EnemyHealth::Start() { _Health = Health; }

void EnemyHealth::DealDamage(int Damage) {
    Health = SaturatingSub(Health, Damage);
    SetActive(specialAttackImpactParticles, true);
    // _Health is 0 until Start has copied it, and dividing by it then would give no usable
    // fraction. With _Health 100, a hit of 30 on full health fills the bar to 0.7.
    if (Image* bar = HealthBar.get(); bar && _Health != 0)
        bar->SetFillAmount(static_cast<float>(Health) / static_cast<float>(_Health));
    if (Health <= 0) Die();
    // The first hurt after each reset turns the gangster and its mob on the player, also a killing one.
    if (MobsterEnemy && !Hit) AlertMob();
}

void EnemyHealth::OnHit(const HitRecord& hit) { DealDamage(static_cast<int>(hit.damage)); }

void EnemyHealth::AlertMob() {
    if (auto* detector = GetComponent<AggressiveHitDetector>()) detector->ManualCollision();
    if (MobInteractable* mob = MobOf(*gameObject))
        if (auto* area = mob->GetComponent<MobTrigger>()) area->DeactivateTriggerManually();
    // Set even when no detector or mob was found, so the alert is tried once per life; Reset
    // clears it for a pooled mobster.
    Hit = true;
}

void EnemyHealth::SwitchBody(bool alive) {
    GameObject& self = *gameObject;
    for (const Ref<Renderer>& mesh : CharacterMeshes)
        if (Renderer* r = mesh.get()) r->SetEnabled(alive);
    EnableOn<Animator>(self, alive);
    if (GameObject* range = EnemyRangeSphere.get()) EnableOn<SphereCollider>(*range, alive);
    // A kinematic body ignores gravity and forces; with the capsule collider off, a free one could
    // drop through the ground while it waits for Reset.
    if (auto* body = self.GetComponent<Rigidbody>()) body->isKinematic = !alive;
    EnableOn<NavMeshAgent>(self, alive);
    EnableOn<CapsuleCollider>(self, alive);
}

void EnemyHealth::Die() {
    // Hits can still arrive before the reset, with Health already at or below zero; this keeps
    // them from paying the kill and dropping a pickup again.
    if (Dead) return;
    GameManager* hub = GameManager::Instance.get();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayDieSound();
    if (hub) hub->RegisterEnemyKill(DeathPoints);
    // Placed before it is shown further down, so the effect appears where the enemy fell.
    if (GameObject* effect = DeathEffect.get())
        effect->transform.SetPositionAndRotation(transform().Position(), transform().Rotation());
    SwitchBody(false);
    if (EnemyAI* gunman = EnemyArtificialIntelligence.get()) {
        SetActive(gunman->GunMuzzle, false);
        if (LineRenderer* line = gunman->TargetLine.get()) line->gameObject->SetActive(false);
        SetActive(gunman->Gun, false);
    }
    SetActive(DeathDoll, true);
    SetActive(DeathEffect, true);
    if (hub) hub->IncreaseWantedLevel(LifeValue);
    // Removal is delayed, so the steps below still run for an enemy that is not pooled. A pooled
    // police unit leaves the hub's list here and stays out until Reset adds it back.
    if (!PoolableEnemy)
        Destroy(*gameObject, RemoveDelay);
    else if (PoliceEnemy && hub)
        std::erase_if(hub->PolicePoolListE, [this](const Ref<GameObject>& unit) { return unit == gameObject; });
    if (QuestEnemy && hub) hub->RegisterQuestEnemyKill(&transform());
    // A robot gives its slot back at once instead of at the reset; if it is a PoliceEnemy too, the
    // call in Reset then finds Dispatched cleared and does nothing.
    if (PoliceRobotEnemy) FreeDispatchSlot();
    if (PoolableEnemy) Invoke("Reset", ResetDelay);
    DropPickup();
    Dead = true;
}

void EnemyHealth::DropPickup() {
    // Draws 0 to 5, one chance in six each; 5 falls to the default case, the chicken.
    int pick = Random::Range(0, 6);
    // Ammo comes from AmmoCounter, not the hub, so it is settled before the hub is tested and
    // still drops without one.
    if (pick == 1) {
        if (AmmoCounter* ammo = AmmoCounter::Instance.get()) ammo->ActivateAmmoPickUp(transform());
        return;
    }
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    switch (pick) {
        case 0: hub->ActivateHealthPickUp(transform()); break;
        case 2: hub->ActivateGoatPickUp(transform()); break;
        case 3: hub->ActivateSwanPickUp(transform()); break;
        case 4: hub->ActivateDeerPickUp(transform()); break;
        default: hub->ActivateChickenPickUp(transform()); break;
    }
}

void EnemyHealth::DeadWithoutFight() {
    // After a real death the Reset that Die scheduled already brings the unit back, so nothing is
    // left to do here.
    if (Dead) return;
    Dead = true;
    if (!PoolableEnemy) {
        Destroy(*gameObject);
        return;
    }
    // Reset clears the Dead flag set above, refills Health and hides the object, all within this
    // call.
    Reset();
}

void EnemyHealth::FreeDispatchSlot() {
    // The flag pairs each dispatch with one FreePoliceSlot; a unit never dispatched, or already
    // freed, must not give back a slot it does not hold.
    if (!Dispatched) return;
    Dispatched = false;
    if (GameManager* hub = GameManager::Instance.get()) hub->FreePoliceSlot();
}

void EnemyHealth::Reset() {
    SwitchBody(true);
    if (EnemyAI* gunman = EnemyArtificialIntelligence.get()) SetActive(gunman->Gun, true);
    SetActive(DeathDoll, false);
    SetActive(DeathEffect, false);
    // Undoes any overshoot as well: an enemy with _Health 100 that died at -40 starts again at
    // 100.
    Health = _Health;
    GameManager* hub = GameManager::Instance.get();
    if (PoliceEnemy && hub) AddOnce(hub->PolicePoolListE, *gameObject);
    Dead = false;
    if (PoolableEnemy) {
        if (QuestEnemy) {
            // Back to the quest it fought for: by now the next quest may be the current one.
            QuestData* quest = GetComponentInParent<QuestData>();
            if (!quest && hub) quest = hub->CurrentQuestData.get();
            if (quest) quest->EnemyPool.push_back(gameObject);
        } else if (MobsterEnemy) {
            if (auto* detector = GetComponent<AggressiveHitDetector>()) {
                detector->CollisionDetected = false;
                detector->SupportEnemy = false;
                SetActive(detector->DangerCanvas, true);
                SetActive(detector->CrossHair, false);
            }
            if (MobInteractable* mob = MobOf(*gameObject)) mob->RegisterPoolDeath();
            if (EnemyAI* gunman = EnemyArtificialIntelligence.get()) gunman->PatrolMode = true;
            // Only with Hit cleared can the first damage of the next life reach AlertMob again.
            Hit = false;
        }
    }
    if (auto* waiting = GetComponent<ActivateEnemyAI>()) waiting->ActivateAI(false);
    gameObject->SetActive(false);
    // Hidden before the slot is freed: the dispatch that follows may send this very unit out again.
    if (PoliceEnemy) FreeDispatchSlot();
}

void EnemyHealth::Publish(Publisher<EnemyHealth>& p) {
    p.Op("DealDamage", &EnemyHealth::DealDamage)
        .Op("Die", &EnemyHealth::Die)
        .Op("DeadWithoutFight", &EnemyHealth::DeadWithoutFight)
        .Op("Reset", &EnemyHealth::Reset)
        .Field("Health", &EnemyHealth::Health)
        .Field("LifeValue", &EnemyHealth::LifeValue)
        .Field("_Health", &EnemyHealth::_Health)
        .Field("DeathDoll", &EnemyHealth::DeathDoll)
        .Field("DeathEffect", &EnemyHealth::DeathEffect)
        .Field("CharacterMeshes", &EnemyHealth::CharacterMeshes)
        .Field("EnemyArtificialIntelligence", &EnemyHealth::EnemyArtificialIntelligence)
        .Field("specialAttackImpactParticles", &EnemyHealth::specialAttackImpactParticles)
        .Field("Dead", &EnemyHealth::Dead)
        .Field("DeathPoints", &EnemyHealth::DeathPoints)
        .Field("PoolableEnemy", &EnemyHealth::PoolableEnemy)
        .Field("PoliceEnemy", &EnemyHealth::PoliceEnemy)
        .Field("QuestEnemy", &EnemyHealth::QuestEnemy)
        .Field("PoliceRobotEnemy", &EnemyHealth::PoliceRobotEnemy)
        .Field("MobsterEnemy", &EnemyHealth::MobsterEnemy)
        .Field("EnemyRangeSphere", &EnemyHealth::EnemyRangeSphere)
        .Field("Hit", &EnemyHealth::Hit)
        .Field("HealthBar", &EnemyHealth::HealthBar)
        .Field("Dispatched", &EnemyHealth::Dispatched);
}
