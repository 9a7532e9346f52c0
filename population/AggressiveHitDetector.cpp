/*
 * Turns a gangster and its partner on the player, after a bump or a call to ManualCollision.
 * CollisionDetected lets the change start once; ActivateAggressiveMode then runs DrawGun on this
 * gangster and, unless it is itself a support, on the partner. DrawGun marks the partner through
 * SupportEnemy, and that mark is what ends the chain.
 */
#include "population/AggressiveHitDetector.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collision.h"
#include "population/EnemyAI.h"
#include "population/MobTrigger.h"
#include "population/ParentPool.h"

void AggressiveHitDetector::OnCollisionEnter(const Collision& collision) {
    Collider* other = collision.collider.get();
    if (!other || !other->CompareTag("Player")) return;
    ManualCollision();
}

void AggressiveHitDetector::ManualCollision() {
    if (CollisionDetected) return;
    CollisionDetected = true;
    ActivateAggressiveMode();
}

// Null when no pair is set or the paired object has no detector.
AggressiveHitDetector* AggressiveHitDetector::Partner() const {
    GameObject* pair = PairGangster.get();
    return pair ? pair->GetComponent<AggressiveHitDetector>() : nullptr;
}

void AggressiveHitDetector::ActivateAggressiveMode() {
    // The gangster, then its partner as its support: at most two passes.
    AggressiveHitDetector* g = this;
    for (int pass = 0; pass < 2 && g; ++pass) {
        AggressiveHitDetector* partner = g->Partner();
        // A gangster without a partner stands in for its own, so DrawGun has a valid object to
        // mark.
        g->DrawGun(partner ? *partner : *g);
        // For a pair A and B, the first pass draws A's gun and marks B; the second draws B's and
        // stops here on B's mark. A gangster paired with itself has just been marked, so it stops
        // after one pass.
        if (g->SupportEnemy || !partner) return;
        // A later bump into the partner then finds it already aggressive and does not start the
        // change again.
        partner->CollisionDetected = true;
        g = partner;
    }
}

void AggressiveHitDetector::DrawGun(AggressiveHitDetector& partner) {
    EnemyAI* gunman = EnemyIntelligence.get();
    if (gunman)
        if (GameObject* gun = gunman->Gun.get(); gun && GunDrawTransform) {
            // The pose is copied in local values, so it fits only while the gun and the pose
            // object have matching parents.
            gun->transform.SetLocalPosition(GunDrawTransform->transform.LocalPosition());
            gun->transform.SetLocalRotation(GunDrawTransform->transform.LocalRotation());
        }
    if (Animator* animator = GetComponent<Animator>()) {
        animator->SetTrigger("AggressiveMode");
        animator->SetBool("Shooting", true);
    }
    if (NavMeshAgent* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
    if (gunman) {
        // Set before enabling, so whatever the gunman runs on waking already finds patrol off.
        gunman->PatrolMode = false;
        gunman->SetEnabled(true);
    }

    partner.SupportEnemy = true;
    if (GameObject* danger = DangerCanvas.get()) danger->SetActive(false);
    if (ParentPool* pool = GetComponent<ParentPool>())
        if (MobInteractable* mob = pool->MobTriggerPool.get())
            if (MobTrigger* area = mob->GetComponent<MobTrigger>()) area->DeactivateParticles();
}

void AggressiveHitDetector::Publish(Publisher<AggressiveHitDetector>& p) {
    p.Op("ManualCollision", &AggressiveHitDetector::ManualCollision)
        .Field("CollisionDetected", &AggressiveHitDetector::CollisionDetected)
        .Field("PairGangster", &AggressiveHitDetector::PairGangster)
        .Field("Dead", &AggressiveHitDetector::Dead)
        .Field("EnemyIntelligence", &AggressiveHitDetector::EnemyIntelligence)
        .Field("GunHoldTransform", &AggressiveHitDetector::GunHoldTransform)
        .Field("GunDrawTransform", &AggressiveHitDetector::GunDrawTransform)
        .Field("CrossHair", &AggressiveHitDetector::CrossHair)
        .Field("MapSprite", &AggressiveHitDetector::MapSprite)
        .Field("SupportEnemy", &AggressiveHitDetector::SupportEnemy)
        .Field("DangerCanvas", &AggressiveHitDetector::DangerCanvas);
}
