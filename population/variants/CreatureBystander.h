// The creature brain of a bystander, our small stand-in for the creature-AI
// package until that package is shared: it wanders about its home on the
// navigation mesh; cautious and cowardly, it runs from the player; aggressive,
// it chases its target and strikes it every waitBetweenAttacks seconds. It
// keeps its own health and raises its damage and death notifications.
#pragma once
#include <random>

#include "combat/DamageTargets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Notification.h"

class NavMeshAgent;

enum class CreatureBehaviour { Passive, Cautious, Aggressive };
enum class CreatureConfidence { Brave, Coward };
enum class CreatureWanderType { Area, Destination };
enum class CreatureWanderAnimation { Walking, Running };

class CreatureBystander : public Component, public CreatureDamageVictim {
public:
    CreatureBehaviour behaviour = CreatureBehaviour::Passive;
    CreatureConfidence confidence = CreatureConfidence::Brave;
    CreatureWanderType wanderType = CreatureWanderType::Area;
    CreatureWanderAnimation wanderAnimation = CreatureWanderAnimation::Walking;
    Ref<GameObject> target;
    float waitBetweenAttacks = 2;
    float wanderRadius = 8;
    float walkSpeed = 1.3f, runSpeed = 4.5f;
    float attackRange = 1.6f;
    int attackDamage = 5;
    int health = 100;
    bool dead = false;

    Notification Damaged;  // after each hurt that leaves it alive
    Notification Died;

    // The player's attacks (a creature enemy's entry point).
    void TakeDamage(float damageAmount, bool specialAttackImpact) override;

    static void Publish(Publisher<CreatureBystander>& p);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Wander(NavMeshAgent& agent, float now);
    void Flee(NavMeshAgent& agent, Vector3 from);
    void Attack(NavMeshAgent& agent, GameObject& chased, float now);
    Ref<NavMeshAgent> agent_;
    Vector3 home_{0};
    float nextWander_ = 0, nextStrike_ = 0, nextPath_ = 0;
    // Its own draws: a bystander's wandering leaves the world's sequence (the
    // spawners' picks) as it would be without it.
    std::minstd_rand rng_{7};
    float Draw(float low, float high);
};
