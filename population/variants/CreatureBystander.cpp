#include "population/variants/CreatureBystander.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "session/GameManager.h"

namespace {
constexpr float kRepath = 0.4f;      // seconds between two destinations while chasing or fleeing
constexpr float kFleeDistance = 12;  // how far it runs from the player each time
}  // namespace

void CreatureBystander::Awake() { agent_ = GetComponent<NavMeshAgent>(); }

void CreatureBystander::Start() {
    home_ = transform().Position();
    rng_.seed(static_cast<unsigned>(std::abs(home_.x * 73 + home_.z * 131)) + 1);
}

void CreatureBystander::TakeDamage(float damageAmount, bool) {
    if (dead) return;
    health -= static_cast<int>(damageAmount);
    if (health <= 0) {
        dead = true;
        if (NavMeshAgent* agent = agent_.get()) agent->isStopped = true;
        Died.Raise();
        return;
    }
    Damaged.Raise();
}

void CreatureBystander::Update() {
    NavMeshAgent* agent = agent_.get();
    if (dead || !agent || !agent->IsActiveAndEnabled() || !agent->isOnNavMesh()) return;
    const float now = Time::time();
    agent->speed = wanderAnimation == CreatureWanderAnimation::Running ? runSpeed : walkSpeed;
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    if (behaviour == CreatureBehaviour::Aggressive && target) {
        Attack(*agent, *target, now);
    } else if (behaviour == CreatureBehaviour::Cautious && confidence == CreatureConfidence::Coward && player) {
        if (now >= nextPath_) Flee(*agent, player->transform.Position());
    } else {
        Wander(*agent, now);
    }
}

void CreatureBystander::Wander(NavMeshAgent& agent, float now) {
    if (now < nextWander_ && agent.hasPath()) return;
    nextWander_ = now + Draw(3, 7);
    Vector3 around = wanderType == CreatureWanderType::Destination ? transform().Position() : home_;
    agent.SetDestination(around + Vector3(Draw(-wanderRadius, wanderRadius), 0, Draw(-wanderRadius, wanderRadius)));
}

float CreatureBystander::Draw(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng_);
}

void CreatureBystander::Flee(NavMeshAgent& agent, Vector3 from) {
    nextPath_ = Time::time() + kRepath;
    Vector3 away = transform().Position() - from;
    away.y = 0;
    if (Vec3::Magnitude(away) < 0.01f) away = transform().Forward();
    agent.SetDestination(transform().Position() + Vec3::Normalized(away) * kFleeDistance);
}

void CreatureBystander::Attack(NavMeshAgent& agent, GameObject& chased, float now) {
    Vector3 apart = chased.transform.Position() - transform().Position();
    apart.y = 0;
    if (Vec3::Magnitude(apart) > attackRange) {
        agent.isStopped = false;
        if (now >= nextPath_) {
            nextPath_ = now + kRepath;
            agent.SetDestination(chased.transform.Position());
        }
        return;
    }
    agent.isStopped = true;
    if (Vec3::Magnitude(apart) > 0.01f) transform().SetRotation(Quat::LookRotation(Vec3::Normalized(apart)));
    if (now < nextStrike_) return;
    nextStrike_ = now + waitBetweenAttacks;
    // A strike lands on the player when what it chases is the player's form.
    GameManager* hub = GameManager::Instance.get();
    if (hub && hub->ActivePlayer.get() == &chased) hub->PlayerDamage(attackDamage);
}

void CreatureBystander::Publish(Publisher<CreatureBystander>& p) {
    p.Field("health", &CreatureBystander::health)
        .Field("dead", &CreatureBystander::dead)
        .Field("waitBetweenAttacks", &CreatureBystander::waitBetweenAttacks);
}
