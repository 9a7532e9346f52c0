// A creature that keeps its own health, chases a target over the navigation
// mesh and strikes it when near. The game listens to its notifications (hurt,
// dead, strike) and decides what a strike does; the creature only says when.
//
// Health runs from startingHealth down; at 0 or below the creature is dead:
// it stops and raises Death once. Whoever parks a creature may set `dead`
// itself; activating the object again brings it back at full health.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Notification.h"

class Animator;
class NavMeshAgent;

enum class CreatureAttacker { Player, Creature, World };

class CreatureAI : public Component {
public:
    // Set in the scene.
    int startingHealth = 100;
    float attackRange = 1.8f;         // it stops and strikes this close to its target
    float waitBetweenAttacks = 1.5f;  // seconds between two strikes
    float repathInterval = 0.3f;      // seconds between two destinations while chasing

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
    void FaceTowards(Vector3 point);

    Ref<NavMeshAgent> agent_;
    Ref<Animator> animator_;
    float nextStrike_ = 0;
    float nextPath_ = 0;
};
