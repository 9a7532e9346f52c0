/*
 * Chases the active player and wounds them from within ShootingRange. Update measures the level
 * distance; beyond the range the agent runs after the player, and inside it the gunman stops,
 * turns and deals Damage once per FireInterval. OnEnable sets nextShot_ a full interval ahead, so
 * waking up within range does not hurt the player at once.
 */
#include "population/CivilianGunman.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "session/GameManager.h"

void CivilianGunman::Awake() {
    agent_ = GetComponent<NavMeshAgent>();
    animator_ = GetComponent<Animator>();
}

void CivilianGunman::OnEnable() { nextShot_ = Time::time() + FireInterval; }

// Update no longer runs once disabled, so the shooting pose has to be ended here.
void CivilianGunman::OnDisable() {
    if (Animator* animator = animator_.get()) animator->SetBool("Shooting", false);
}

void CivilianGunman::Update() {
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    if (!player || hub->Dead) return;
    const Vector3 target = player->transform.Position();
    Vector3 toward = target - transform().Position();
    toward.y = 0;
    const bool inRange = Vec3::Magnitude(toward) < ShootingRange;
    if (NavMeshAgent* agent = agent_.get(); agent && agent->IsActiveAndEnabled()) {
        agent->isStopped = inRange;
        // A new path is asked for only when the player is more than one unit from the last goal,
        // not on each frame.
        if (!inRange && Vec3::Distance(agent->destination(), target) > 1) agent->SetDestination(target);
    }
    if (Animator* animator = animator_.get()) animator->SetBool("Shooting", inRange);
    if (!inRange) return;
    // Standing exactly above or below the player leaves no direction to face.
    if (Vec3::SqrMagnitude(toward) > 0) transform().SetRotation(Quat::LookRotation(toward));
    if (Time::time() < nextShot_) return;
    nextShot_ = Time::time() + FireInterval;
    hub->PlayerDamage(Damage);
}

void CivilianGunman::Publish(Publisher<CivilianGunman>& p) {
    p.Field("Gun", &CivilianGunman::Gun)
        .Field("PatrolMode", &CivilianGunman::PatrolMode)
        .Field("ShootingRange", &CivilianGunman::ShootingRange)
        .Field("FireInterval", &CivilianGunman::FireInterval)
        .Field("Damage", &CivilianGunman::Damage);
}
