// A creature that keeps its own health, chases a target over the navigation
// mesh and strikes it when near. The game listens to its notifications (hurt,
// dead, strike) and decides what a strike does; the creature only says when.
//
// Health runs from startingHealth down; at 0 or below the creature is dead:
// it stops and raises Death once. Whoever parks a creature may set `dead`
// itself; activating the object again brings it back at full health.
//
// Its temper: aggressive, it chases its target (the enemies' way); cautious
// and cowardly, it runs from the nearest live object tagged threatTag within
// senseRadius; otherwise, or with nothing to chase or run from, it wanders as
// its wander type says: stands (stationary), strolls about the place it
// started from (area) or walks to wanderDestination (destination).
#pragma once
#include <random>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Notification.h"

class Animator;
class NavMeshAgent;

enum class CreatureAttacker { Player, Creature, World };
enum class CreatureBehaviour { Passive, Cautious, Aggressive };
enum class CreatureConfidence { Coward, Brave };
enum class CreatureWanderType { Stationary, Area, Destination };
enum class CreatureWanderAnimation { Walking, Running };

class CreatureAI : public Component {
public:
    // Set in the scene.
    int startingHealth = 100;
    float attackRange = 1.8f;         // it stops and strikes this close to its target
    float waitBetweenAttacks = 1.5f;  // seconds between two strikes
    float repathInterval = 0.3f;      // seconds between two destinations while chasing or fleeing
    CreatureBehaviour behaviour = CreatureBehaviour::Aggressive;
    CreatureConfidence confidence = CreatureConfidence::Brave;
    CreatureWanderType wanderType = CreatureWanderType::Stationary;
    CreatureWanderAnimation wanderAnimation = CreatureWanderAnimation::Walking;
    float wanderRadius = 8;            // area: how far from its start it strolls
    Vector3 wanderDestination{0};      // destination: where it walks
    float runSpeedFactor = 2.5f;       // running: the agent's speed times this
    std::string threatTag = "Player";  // what a coward runs from
    float senseRadius = 15;            // how near a threat must be to be run from
    float fleeDistance = 12;           // how far each run takes it

    // Run-time.
    int health = 100;
    bool dead = false;
    Ref<GameObject> target;
    CreatureAttacker lastAttacker = CreatureAttacker::World;

    // Raised after each damage that leaves it alive or kills it, at its death,
    // and at each strike. Its own: every creature has its three.
    Notification DamageTaken;
    Notification Death;
    Notification Strike;

    // Takes `amount` health (nothing once dead); 0 or below kills it.
    void TakeDamage(int amount, CreatureAttacker from);
    // What it chases and strikes; null stands it still.
    void SetTarget(GameObject* newTarget);
    // Full health, alive, the chase resumed.
    void Revive();

    static void Publish(Publisher<CreatureAI>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Chase(GameObject& chased, float now);
    // The nearest live threat within senseRadius, or null.
    GameObject* NearestThreat() const;
    void Flee(NavMeshAgent& agent, Vector3 from, float now);
    void Wander(NavMeshAgent& agent, float now);
    void FaceTowards(Vector3 point);
    float Draw(float low, float high);

    Ref<NavMeshAgent> agent_;
    Ref<Animator> animator_;
    float nextStrike_ = 0;
    float nextPath_ = 0;
    float nextWander_ = 0;
    CreatureWanderAnimation pace_ = CreatureWanderAnimation::Walking;  // the pace the agent's speed is set for
    float walkSpeed_ = 0;  // the agent's walking speed, kept while it runs
    Vector3 home_{0};
    bool homed_ = false;
    // Its own draws: a creature's strolls leave the world's sequence (the
    // spawners' picks) as it would be without it.
    std::minstd_rand rng_{7};
};
