#include "platform/packages/creature/CreatureAI.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"

namespace {
void Trigger(Animator* animator, const char* name) {
    if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}
}  // namespace

void CreatureAI::Publish(Publisher<CreatureAI>& p) {
    p.Op("SetTarget", &CreatureAI::SetTarget)
        .Op("Revive", &CreatureAI::Revive)
        .Field("startingHealth", &CreatureAI::startingHealth)
        .Field("health", &CreatureAI::health)
        .Field("dead", &CreatureAI::dead)
        .Field("target", &CreatureAI::target)
        .Field("attackRange", &CreatureAI::attackRange)
        .Field("waitBetweenAttacks", &CreatureAI::waitBetweenAttacks);
}

void CreatureAI::Awake() {
    agent_ = GetComponent<NavMeshAgent>();
    animator_ = GetComponent<Animator>();
    health = startingHealth;
}

void CreatureAI::OnEnable() {
    // Parked or killed: an activation is a new life.
    if (dead || health <= 0) Revive();
}

void CreatureAI::OnDisable() {
    if (NavMeshAgent* agent = agent_.get(); agent && agent->IsActiveAndEnabled()) agent->ResetPath();
}

void CreatureAI::Revive() {
    health = startingHealth;
    dead = false;
    nextStrike_ = Time::time() + waitBetweenAttacks * 0.5f;
    nextPath_ = 0;
    if (NavMeshAgent* agent = agent_.get()) agent->isStopped = false;
}

void CreatureAI::TakeDamage(int amount, CreatureAttacker from) {
    if (dead) return;
    lastAttacker = from;
    health -= amount;
    DamageTaken.Raise();
    if (health > 0) return;
    dead = true;
    if (NavMeshAgent* agent = agent_.get(); agent && agent->IsActiveAndEnabled()) {
        agent->isStopped = true;
        agent->ResetPath();
    }
    Trigger(animator_.get(), "Death");
    Death.Raise();
}

void CreatureAI::SetTarget(GameObject* newTarget) { target = newTarget; }

void CreatureAI::Update() {
    GameObject* chased = target.get();
    if (dead || !chased || !chased->ActiveInHierarchy()) return;
    Chase(*chased, Time::time());
}

void CreatureAI::Chase(GameObject& chased, float now) {
    const Vector3 goal = chased.transform.Position();
    // In three dimensions: a target flying overhead is out of reach, however near on the map.
    const float distance = Vec3::Distance(goal, transform().Position());
    NavMeshAgent* agent = agent_.get();
    if (distance > attackRange) {
        if (agent && agent->IsActiveAndEnabled()) {
            agent->isStopped = false;
            // A new destination now and then: the target moves, and a path costs a search.
            if (now >= nextPath_) {
                agent->SetDestination(goal);
                nextPath_ = now + repathInterval;
            }
        }
        return;
    }
    if (agent && agent->IsActiveAndEnabled()) agent->isStopped = true;
    FaceTowards(goal);
    if (now < nextStrike_) return;
    nextStrike_ = now + waitBetweenAttacks;
    Trigger(animator_.get(), "Attack");
    Strike.Raise();
}

void CreatureAI::FaceTowards(Vector3 point) {
    Vector3 to = point - transform().Position();
    to.y = 0;
    if (Vec3::SqrMagnitude(to) < 1e-6f) return;
    transform().SetRotation(Quat::LookRotation(Vec3::Normalized(to)));
}
