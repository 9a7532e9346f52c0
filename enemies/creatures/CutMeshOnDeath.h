// On each creature enemy: the game's bridge to its creature AI. Every player
// attack reaches the creature through TakeDamage; it keeps the health bar,
// and when the creature's health runs out it shows the cut-apart body in its
// place 0.1 s later, hides the creature, tells the ground spawner (a droid)
// or the quest, and drops one random pickup.
#pragma once
#include "combat/DamageTargets.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/HitRecord.h"

class CreatureAI;
class Image;

class CutMeshOnDeath : public Component, public CreatureDamageVictim, public HitReceiver {
public:
    static constexpr float CutDelay = 0.1f;  // seconds from the fatal hit to the cut

    float maxHealth = 0;               // the creature's starting health, read when it starts
    Ref<GameObject> objectToCut;       // the cut-apart body shown at death; may be empty
    bool meshCutted = false;           // cut apart since it was last enabled
    Ref<CreatureAI> m_CreatureAI;      // its own, taken when it starts
    float startingHealth = 0;          // not used
    Ref<Image> HealthBar;              // may be empty
    Ref<GameObject> HealthCanvas;      // holds the bar; may be empty
    Template enemyEffectParticles;     // impact effect of bullet hits
    Ref<GameObject> specialAttackImpactParticle;  // impact effect of special attacks; may be empty
    bool isDroid = false;              // the ground spawner's; otherwise a quest enemy

    // The creature loses the damage truncated toward zero; at 0 health or below the cut follows.
    void TakeDamage(float damageAmount, bool specialAttackImpact) override;
    // A bullet: the impact effect at the hit point, then the damage.
    void OnHit(const HitRecord& hit) override;
    // Drops one random pickup at the creature.
    void SpwanAnimals();

    static void Publish(Publisher<CutMeshOnDeath>& p);

protected:
    void Start() override;
    void OnEnable() override;

private:
    Coroutine CutSequence();
    void ShowHealth();
};
