// A civilian's health and death. Damage (shots, smashes, energy blasts, the
// roar) that drains it kills the civilian where it stands: a death doll, the
// wanted points of its LifeValue and a dropped pickup. A kick or blast that
// throws it kills it at once and throws its body double instead, with no
// points and no pickup. Either way its spawner is told, and Reset brings it
// back for the respawn.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "combat/DamageTargets.h"
#include "platform/packages/thirdperson/HitRecord.h"

class HumanAI;

class CivilianHealth : public Component, public HitReceiver, public ExternalForceVictim {
public:
    int Health = 100;   // in the scene: the starting health
    int _Health = 0;    // the starting health, copied when created
    int LifeValue = 0;  // wanted points of a death from damage
    Ref<GameObject> CharacterRenderer;  // the visible body, hidden at death
    Ref<GameObject> DeathDoll;          // shown where it died from damage
    Ref<GameObject> BodyDouble;         // shown and thrown when it is knocked dead; its first child has the body
    bool IsDead = false;
    bool IsFemale = false;
    Ref<HumanAI> Intelligence;
    bool isDummy = false;  // no spawner owns it: no loss registered, no pickup dropped

    void DealDamage(int damage);
    void OnHit(const HitRecord& hit) override;
    void DieFromExternalForce(Vector3 direction, float magnitude) override;
    void Die();
    void Reset();

    static void Publish(Publisher<CivilianHealth>& p);

protected:
    void Awake() override;

private:
    // The steps both deaths share, up to the body that is left behind.
    bool FallDead();
    void TakeDamage(int damage);
    // The bodies left behind stand beside the civilian, not below it, so its
    // walking moves no more than its own parts; they keep their place on it here.
    struct Placing {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
    };
    void SetAside(const Ref<GameObject>& body, Placing& placing);
    void PutDown(const Ref<GameObject>& body, const Placing& placing);
    Placing dollPlacing_, doublePlacing_, thrownPlacing_;
};
