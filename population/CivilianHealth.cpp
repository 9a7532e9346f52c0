/*
 * Damage comes in through DealDamage or OnHit, is taken off in TakeDamage and ends in Die, while a
 * throw goes straight to DieFromExternalForce. Both deaths pass through FallDead, whose IsDead
 * flag lets one death through until Reset clears it. Awake has to run before them: it records the
 * starting health and moves the two bodies out to the civilian's parent, and PutDown later works
 * out where they belong. Reset switches back on what FallDead switched off, so a change to one
 * usually needs its match in the other.
 */
#include "population/CivilianHealth.h"

#include "audio/SoundManager.h"
#include "combat/AmmoCounter.h"
#include "combat/StrikeReactions.h"
#include "common/Saturating.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "population/CharacterHitDetector.h"
#include "population/CharacterNavigationController.h"
#include "population/HumanAI.h"
#include "population/PopulationParts.h"
#include "population/LifeSpawner.h"
#include "population/WayPointNavigator.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kThrowForce = 75000;  // newtons on the body double, whatever the attack's magnitude

// Null for a missing double, one without children or a first child without a Rigidbody, so callers
// test the result.
Rigidbody* DoubleBody(GameObject* bodyDouble) {
    if (!bodyDouble || bodyDouble->transform.ChildCount() == 0) return nullptr;
    return bodyDouble->transform.GetChild(0)->gameObject->GetComponent<Rigidbody>();
}

}  // namespace

void CivilianHealth::Awake() {
    _Health = Health;
    if (Rigidbody* body = DoubleBody(BodyDouble.get()))
        thrownPlacing_ = {body->transform().LocalPosition(), body->transform().LocalRotation()};
    SetAside(DeathDoll, dollPlacing_);
    SetAside(BodyDouble, doublePlacing_);
}

void CivilianHealth::SetAside(const Ref<GameObject>& body, Placing& placing) {
    GameObject* o = body.get();
    // A body that is not a direct child stays where it is and keeps the default placing, so
    // PutDown later sets it at the civilian's own position and rotation.
    if (!o || o->transform.Parent() != &transform()) return;
    placing = {o->transform.LocalPosition(), o->transform.LocalRotation()};
    // Outside the civilian the body no longer inherits its scale, so it is multiplied in once
    // here: a doll of scale 1 on a civilian of scale 1.2 becomes 1.2.
    o->transform.SetLocalScale(o->transform.LocalScale() * transform().LocalScale());
    o->transform.SetParent(transform().Parent(), false);
}

void CivilianHealth::PutDown(const Ref<GameObject>& body, const Placing& placing) {
    GameObject* o = body.get();
    if (!o) return;
    const Transform& t = transform();
    // Rebuilds the place the body would have as a child: the offset is scaled, then turned, then
    // added to the position. An offset of (0, 0, 1) on a civilian of scale 2 that has made a half
    // turn about y lands at (0, 0, -2) from it.
    o->transform.SetPositionAndRotation(t.Position() + t.Rotation() * (placing.position * t.LocalScale()),
                                        t.Rotation() * placing.rotation);
    o->SetActive(true);
}

void CivilianHealth::TakeDamage(int damage) {
    // A dead civilian's health keeps falling; only a reset restores it.
    Health = SaturatingSub(Health, damage);
    // From 100, hits of 40 and 70 leave 60 and then -10, which kills. A later hit of 5 gives -15
    // and calls Die again, where FallDead turns it away.
    if (Health <= 0) Die();
}

void CivilianHealth::DealDamage(int damage) { TakeDamage(damage); }

// The cast drops the fraction: a hit of 9.9 takes 9, and one of 0.9 takes nothing.
void CivilianHealth::OnHit(const HitRecord& hit) { TakeDamage(static_cast<int>(hit.damage)); }

bool CivilianHealth::FallDead() {
    if (IsDead) return false;
    // Set before the steps below, so a call that came back here from one of them would end at the
    // check above.
    IsDead = true;
    if (SoundManager* sounds = SoundManager::Instance.get()) {
        if (IsFemale) sounds->PlayFemaleDieSound();
        else sounds->PlayDieSound();
    }
    // Must come before the Animator is switched off below, as disabling EnemyAI takes the animator
    // out of its shooting pose. OnVengence stays set, because Reset reads it to swap the colliders
    // back.
    if (HumanAI* ai = Intelligence.get(); ai && ai->OnVengence) ai->DeactivateAI();
    if (!isDummy) {
        if (LifeSpawner* spawner = LifeSpawner::Of(*gameObject)) spawner->RegisterTrafficLoss(gameObject);
        else Debug::LogWarning("CivilianHealth " + gameObject->name + ": no spawner to tell of its death");
    }
    GameObject& root = *gameObject;
    // Kinematic, so that gravity does not pull the root down once its collider is off.
    if (auto* body = root.GetComponent<Rigidbody>()) body->isKinematic = true;
    EnableOn<CharacterNavigationController>(root, false);
    EnableOn<CharacterHitDetector>(root, false);
    EnableOn<Animator>(root, false);
    EnableOn<WayPointNavigator>(root, false);
    strike::BloodSpatter(*gameObject);
    SetActive(CharacterRenderer, false);
    EnableOn<Collider>(root, false);
    return true;
}

void CivilianHealth::Die() {
    if (!FallDead()) return;
    PutDown(DeathDoll, dollPlacing_);
    if (GameManager* hub = GameManager::Instance.get()) hub->IncreaseWantedLevel(LifeValue);
    if (isDummy) return;
    // A draw of 1 means ammo, otherwise health. A draw of 1 with no AmmoCounter drops nothing; it
    // does not fall back to health.
    if (Random::Range(0, 2) == 1) {
        if (AmmoCounter* ammo = AmmoCounter::Instance.get()) ammo->ActivateAmmoPickUp(transform());
    } else if (GameManager* hub = GameManager::Instance.get()) {
        hub->ActivateHealthPickUp(transform());
    }
}

// Health is left as it was, so IsDead and not Health tells whether a civilian is dead. The double
// is placed and shown before the push, and the push scales with the direction's length: a length
// of 0.5 gives 37500.
void CivilianHealth::DieFromExternalForce(Vector3 direction, float magnitude) {
    if (!FallDead()) return;
    PutDown(BodyDouble, doublePlacing_);
    if (Rigidbody* body = DoubleBody(BodyDouble.get())) body->AddForce(direction * kThrowForce);
}

void CivilianHealth::Reset() {
    GameObject& root = *gameObject;
    Health = _Health;
    EnableOn<Collider>(root, true);
    auto* body = root.GetComponent<Rigidbody>();
    if (body) body->isKinematic = false;
    if (auto* walker = root.GetComponent<CharacterNavigationController>()) {
        walker->RestartPower();
        walker->SetEnabled(true);
    }
    HumanAI* ai = Intelligence.get();
    // Undoes the collider swap of EnterGunmanMode. It has to run before the detector's AI is
    // switched on below: if that is the same HumanAI, its OnEnable clears OnVengence and this
    // block would be skipped.
    if (ai && ai->OnVengence) {
        EnableOn<SphereCollider>(root, false);
        EnableOn<BoxCollider>(root, true);
        ai->OnVengence = false;
        ai->IsNowHostile = false;
    }
    if (auto* detector = root.GetComponent<CharacterHitDetector>()) {
        detector->SetEnabled(true);
        if (HumanAI* detected = detector->AI.get()) {
            detected->gameObject->SetActive(true);
            detected->SetEnabled(true);
        }
    }
    if (auto* animator = root.GetComponent<Animator>()) {
        // A trigger that was set but not yet used up stays pending, and would play over the walk
        // once the animator runs again.
        for (const char* trigger : {"Idle", "Walk", "Kicked", "AggressiveMode", "FallFront", "FallBack"})
            animator->ResetTrigger(trigger);
        animator->SetTrigger("Walk");
        animator->SetBool("Shooting", false);
        animator->SetEnabled(true);
    }
    EnableOn<WayPointNavigator>(root, true);
    SetActive(CharacterRenderer, true);
    IsDead = false;
    // The bodies left by the last death go, and the double waits in its place for the next one.
    SetActive(DeathDoll, false);
    SetActive(BodyDouble, false);
    // PutDown moves only the double itself, so its thrown child goes back to its recorded place at
    // rest; otherwise the next throw would start from where the last one ended, still moving.
    if (Rigidbody* thrown = DoubleBody(BodyDouble.get())) {
        thrown->transform().SetLocalPosition(thrownPlacing_.position);
        thrown->transform().SetLocalRotation(thrownPlacing_.rotation);
        thrown->velocity = Vec3::zero;
        thrown->angularVelocity = Vec3::zero;
    }
}

void CivilianHealth::Publish(Publisher<CivilianHealth>& p) {
    p.Op("DealDamage", &CivilianHealth::DealDamage)
        .Op("Die", &CivilianHealth::Die)
        .Op("Reset", &CivilianHealth::Reset)
        .Field("Health", &CivilianHealth::Health)
        .Field("_Health", &CivilianHealth::_Health)
        .Field("LifeValue", &CivilianHealth::LifeValue)
        .Field("IsDead", &CivilianHealth::IsDead)
        .Field("IsFemale", &CivilianHealth::IsFemale)
        .Field("isDummy", &CivilianHealth::isDummy);
}
