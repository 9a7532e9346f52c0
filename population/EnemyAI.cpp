/*
 * Update sends the navigation agent after the player until a trigger contact switches the agent
 * off, which also halts the chase. From then on OnTriggerStay turns the gunman and resolves shots,
 * and OnTriggerExit switches the agent on again. The firing animation joins in through
 * ActivateGunMuzzle, which only sets Shoot; the next stay contact with the player uses it up in
 * ResolveShot. The three Once flags keep the start and end of a fight from running repeatedly, and
 * OnDisable clears them for the next use.
 */
#include "population/EnemyAI.h"

#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "population/GunShot.h"
#include "session/GameManager.h"

namespace {
constexpr const char* kPlayerTag = "Player";

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

GameObject* Player() {
    GameManager* hub = GameManager::Instance.get();
    return hub ? hub->ActivePlayer.get() : nullptr;
}

void RefreshWantedTimer() {
    // The wanted level's own operation, reached by name: a hub without one keeps no timer.
    if (GameManager* hub = GameManager::Instance.get()) hub->ResetWantedLevelTimer();
}

void SetAgentEnabled(const Ref<NavMeshAgent>& agent, bool enabled) {
    if (NavMeshAgent* a = agent.get()) a->SetEnabled(enabled);
}
}  // namespace

void EnemyAI::OnEnable() {
    if (!AI) AI = GetComponent<NavMeshAgent>();
}

void EnemyAI::OnDisable() {
    Once = false;
    OnceTriggerExit = false;
    OnceStayCalled = false;
    // A gunman put away (dead, back in its pool) comes back out of its shooting pose.
    SetShooting(false);
}

void EnemyAI::Update() {
    NavMeshAgent* agent = AI.get();
    // The disabled agent is what marks a gunman standing in range, so no destination is set while
    // it shoots.
    if (PatrolMode || !agent || !agent->IsActiveAndEnabled()) return;
    GameObject* player = Player();
    if (!player) return;
    // The mesh is tested first, so no destination is asked of an agent that is off it. A refused
    // destination counts as off the mesh too, and one success allows the next report.
    if (agent->isOnNavMesh() && agent->SetDestination(player->transform.Position())) {
        offMeshReported_ = false;
        return;
    }
    // Once a spell: a gunman stranded off the mesh would otherwise fill the log every frame.
    if (!offMeshReported_) Debug::LogError("NOT ON NAVMESH");
    offMeshReported_ = true;
}

void EnemyAI::OnTriggerEnter(Collider& other) {
    if (PatrolMode || !other.CompareTag(kPlayerTag)) return;
    if (!Once) InRangeStart();
}

void EnemyAI::OnTriggerStay(Collider& other) {
    if (PatrolMode || !other.CompareTag(kPlayerTag)) return;
    // Turning comes before the shot, so the ray leaves the muzzle along the new facing.
    if (GameObject* player = Player()) FacePlayer(*player);
    SetAgentEnabled(AI, false);
    if (Shoot) ResolveShot();
    if (PoliceEnemy) RefreshWantedTimer();
    // Covers a player already inside when PatrolMode ends, for whom OnTriggerEnter did nothing.
    // The flag outlasts an exit, so later visits are started by OnTriggerEnter until the gunman is
    // disabled.
    if (!OnceStayCalled) {
        OnceStayCalled = true;
        InRangeStart();
    }
}

void EnemyAI::OnTriggerExit(Collider& other) {
    if (PatrolMode || !other.CompareTag(kPlayerTag)) return;
    // A further exit with no start in between is ignored. The first one passes even if Once is
    // unset, so the agent is switched on again.
    if (!Once && OnceTriggerExit) return;
    SetAgentEnabled(AI, true);
    Once = false;
    OnceTriggerExit = true;
    SetShooting(false);
}

void EnemyAI::InRangeStart() {
    SetAgentEnabled(AI, false);
    Once = true;
    SetShooting(true);
    if (PoliceEnemy) RefreshWantedTimer();
}

void EnemyAI::FacePlayer(const GameObject& player) {
    Vector3 target = player.transform.Position();
    target.y = transform().Position().y;
    if (Vec3::SqrMagnitude(target - transform().Position()) > 1e-6f) transform().LookAt(target);
}

void EnemyAI::SetShooting(bool shooting) {
    if (Animator* animator = GetComponent<Animator>()) animator->SetBool("Shooting", shooting);
}

void EnemyAI::ResolveShot() {
    // Spent before the tests below, so a shot that is blocked or has no muzzle is not tried again
    // at the next contact.
    Shoot = false;
    GameObject* muzzle = GunBulletSpawner.get();
    if (!muzzle) return;
    const Transform& from = muzzle->transform;
    // Trigger volumes (sensing spheres, mob areas, stands) are not in the way of a bullet.
    if (!Physics::Raycast(from.Position(), from.Forward(), hit, ShotRange, layerMask, QueryTriggerInteraction::Ignore))
        return;
    // Only the first thing on the ray counts: a wall in front of the player takes the shot, with
    // no damage, tracer or sound.
    Collider* struck = hit.collider.get();
    if (!struck || !struck->CompareTag(kPlayerTag)) return;
    ShotStrikesPlayer(GunHit, GunHitLifeTime, hit.point, ShootDamage, TargetLine.get());
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (PoliceEnemy)
            sound->PlayEnemyLaserShootSound();
        else
            sound->PlayEnemyShootSound();
    }
}

void EnemyAI::ActivateGunMuzzle() {
    Show(GunMuzzle, true);
    // A flag and not a count: armed twice before a stay contact, it still gives one shot.
    Shoot = true;
}

void EnemyAI::DeactivateGunMuzzle() {
    // The line was shown by ShotStrikesPlayer; hiding it here ends the tracer together with the
    // flash.
    if (LineRenderer* line = TargetLine.get()) line->gameObject->SetActive(false);
    Show(GunMuzzle, false);
}

void EnemyAI::Publish(Publisher<EnemyAI>& p) {
    p.Op("ActivateGunMuzzle", &EnemyAI::ActivateGunMuzzle)
        .Op("DeactivateGunMuzzle", &EnemyAI::DeactivateGunMuzzle)
        .Field("AI", &EnemyAI::AI)
        .Field("Once", &EnemyAI::Once)
        .Field("OnceTriggerExit", &EnemyAI::OnceTriggerExit)
        .Field("OnceStayCalled", &EnemyAI::OnceStayCalled)
        .Field("GunBulletSpawner", &EnemyAI::GunBulletSpawner)
        .Field("GunMuzzle", &EnemyAI::GunMuzzle)
        .Field("Shoot", &EnemyAI::Shoot)
        .Field("TargetLine", &EnemyAI::TargetLine)
        .Field("ShootDamage", &EnemyAI::ShootDamage)
        .Field("Gun", &EnemyAI::Gun)
        .Field("layerMask", &EnemyAI::layerMask)
        .Field("PoliceEnemy", &EnemyAI::PoliceEnemy)
        .Field("MobEnemy", &EnemyAI::MobEnemy)
        .Field("PatrolMode", &EnemyAI::PatrolMode)
        .Field("GunHitLifeTime", &EnemyAI::GunHitLifeTime);
}
