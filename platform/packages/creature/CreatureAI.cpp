/*
 * Drives a creature by picking one course a frame: chase, flee or wander, with nothing done once
 * it is dead. TakeDamage, SetTarget and Revive change the state that Update reads, and the three
 * notifications carry events out to listeners. Timers compared with the game clock space out
 * strikes, path requests and strolls; Chase and Flee share nextPath_. Movement goes through the
 * NavMeshAgent, and whichever course sets a destination first clears isStopped, because striking
 * and dying leave it set.
 */
#include "platform/packages/creature/CreatureAI.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace {
void Trigger(Animator* animator, const char* name) {
    // A missing animator or parameter is passed over, so a creature without an attack or death
    // animation still raises its notifications.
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
        .Field("waitBetweenAttacks", &CreatureAI::waitBetweenAttacks)
        .Field("behaviour", &CreatureAI::behaviour)
        .Field("confidence", &CreatureAI::confidence)
        .Field("wanderType", &CreatureAI::wanderType)
        .Field("wanderAnimation", &CreatureAI::wanderAnimation);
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
    // The first strike waits half the usual time, 0.75 s by default, while nextPath_ at 0 lets it
    // set off at once.
    nextStrike_ = Time::time() + waitBetweenAttacks * 0.5f;
    nextPath_ = 0;
    if (NavMeshAgent* agent = agent_.get()) agent->isStopped = false;
}

void CreatureAI::TakeDamage(int amount, CreatureAttacker from) {
    if (dead) return;
    lastAttacker = from;
    health -= amount;
    // Raised before the death test: on a killing blow listeners see health at 0 or below while
    // `dead` is still false. Death follows after the agent has been stopped.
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
    if (dead) return;
    // Home is taken on the first live update rather than in Awake, so a position given in between
    // counts. It is kept from then on, through a Revive as well.
    if (!homed_) {
        homed_ = true;
        home_ = transform().Position();
        // The seed comes from the position, so a creature starting at the same place strolls the
        // same way. Home at x 2, z 3 gives 146 + 393 + 1 = 540.
        rng_.seed(static_cast<unsigned>(std::abs(home_.x * 73 + home_.z * 131)) + 1);
    }
    const float now = Time::time();
    NavMeshAgent* agent = agent_.get();
    // Acts on a change of pace alone; otherwise the factor would multiply the speed again each
    // frame.
    if (agent && wanderAnimation != pace_) {
        // Set to run, it goes runSpeedFactor times its walking speed; set back, it walks again.
        if (wanderAnimation == CreatureWanderAnimation::Running) {
            walkSpeed_ = agent->speed;
            agent->speed *= runSpeedFactor;
        } else {
            agent->speed = walkSpeed_;
        }
        pace_ = wanderAnimation;
    }
    GameObject* chased = target.get();
    if (behaviour == CreatureBehaviour::Aggressive && chased && chased->ActiveInHierarchy()) {
        Chase(*chased, now);
        return;
    }
    if (!agent || !agent->IsActiveAndEnabled()) return;
    if (behaviour == CreatureBehaviour::Cautious && confidence == CreatureConfidence::Coward) {
        // Between two path requests the creature keeps running on its last one, with neither a new
        // search nor a stroll to overwrite the escape.
        if (now < nextPath_) return;
        if (GameObject* threat = NearestThreat()) {
            Flee(*agent, threat->transform.Position(), now);
            return;
        }
    }
    Wander(*agent, now);
}

GameObject* CreatureAI::NearestThreat() const {
    GameObject* nearest = nullptr;
    float best = senseRadius;
    for (GameObject* o : World::Current()->FindGameObjectsWithTag(threatTag)) {
        float d = Vec3::Distance(o->transform.Position(), transform().Position());
        if (d <= best) best = d, nearest = o;
    }
    return nearest;
}

void CreatureAI::Flee(NavMeshAgent& agent, Vector3 from, float now) {
    nextPath_ = now + repathInterval;
    Vector3 away = transform().Position() - from;
    away.y = 0;
    // Almost on top of the threat there is no direction to normalize, so it runs the way it faces.
    if (Vec3::Magnitude(away) < 0.01f) away = transform().Forward();
    agent.isStopped = false;
    agent.SetDestination(transform().Position() + Vec3::Normalized(away) * fleeDistance);
}

void CreatureAI::Wander(NavMeshAgent& agent, float now) {
    switch (wanderType) {
        case CreatureWanderType::Stationary:
            return;
        case CreatureWanderType::Destination:
            if (agent.hasPath() && Vec3::Distance(agent.destination(), wanderDestination) < 0.1f) return;
            agent.isStopped = false;
            agent.SetDestination(wanderDestination);
            return;
        case CreatureWanderType::Area:
            // A new spot is drawn when 3 to 7 seconds have passed or the path is gone, whichever
            // comes first. The two offsets are drawn separately, so spots fill a square: with
            // radius 8 a corner lies about 11.3 from home.
            if (now < nextWander_ && agent.hasPath()) return;
            nextWander_ = now + Draw(3, 7);
            agent.isStopped = false;
            agent.SetDestination(home_ + Vector3(Draw(-wanderRadius, wanderRadius), 0, Draw(-wanderRadius, wanderRadius)));
            return;
    }
}

float CreatureAI::Draw(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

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
    // Stopped without dropping the path, so it can walk on at once if the target steps back out of
    // range before the next path request is due.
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
    // A target straight above or below leaves no flat direction, so the present facing is kept.
    if (Vec3::SqrMagnitude(to) < 1e-6f) return;
    transform().SetRotation(Quat::LookRotation(Vec3::Normalized(to)));
}
