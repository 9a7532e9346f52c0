// The life of every ground enemy that is not a creature: gangsters of the
// mobs, police robots, quest enemies and other armed enemies. It takes
// damage and fills a health bar; at death it hides the body, shows the dead
// body and the effect, pays the player, raises the wanted level, tells the
// quest, drops one pickup, and 3.1 s later resets the enemy for reuse (or
// removes it for good 3 s after the death).
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/HitRecord.h"

class EnemyAI;
class Image;
class Renderer;

class EnemyHealth : public Component, public HitReceiver {
public:
    static constexpr float ResetDelay = 3.1f;   // seconds from death to the reset
    static constexpr float RemoveDelay = 3.0f;  // seconds from death to removal, when not poolable

    int Health = 100;  // its scene value is the starting health
    int LifeValue = 0;  // wanted-level points added at death
    int _Health = 0;    // starting health, copied from Health when it starts
    Ref<GameObject> DeathDoll;    // dead body or wreck shown at death
    Ref<GameObject> DeathEffect;  // placed on the enemy at death
    std::vector<Ref<Renderer>> CharacterMeshes;  // the visible body
    Ref<EnemyAI> EnemyArtificialIntelligence;    // the gunman behaviour, if any
    Ref<GameObject> specialAttackImpactParticles;  // shown whenever damage is dealt, if set
    bool Dead = false;
    int DeathPoints = 0;  // reward passed to RegisterEnemyKill
    bool PoolableEnemy = true;  // reset and reused after death; false: removed 3 s after death
    bool PoliceEnemy = false;   // a police unit of the highest level's pool
    bool QuestEnemy = false;    // belongs to the current quest's enemy pool
    bool PoliceRobotEnemy = false;  // frees a police dispatch slot at death
    bool MobsterEnemy = false;      // a gangster of a mob
    Ref<GameObject> EnemyRangeSphere;  // the sensing sphere (has a sphere collider)
    bool Hit = false;                  // a mobster has been hit once since its last reset
    Ref<Image> HealthBar;              // optional
    // Set by the police dispatch, cleared when the unit frees its slot: once a death.
    bool Dispatched = false;

    void DealDamage(int Damage);
    // A bullet of the third-person controller: its damage truncated toward zero.
    void OnHit(const HitRecord& hit) override;
    void Die();
    // Back to the pool at once and silently (the police withdrawal): no reward,
    // no wanted points, no drop, no quest count.
    void DeadWithoutFight();
    void Reset();

    static void Publish(Publisher<EnemyHealth>& p);

protected:
    void Start() override;

private:
    void AlertMob();
    void SwitchBody(bool alive);
    void DropPickup();
    void FreeDispatchSlot();
};
