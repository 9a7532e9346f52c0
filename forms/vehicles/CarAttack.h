// The car's shark attack: the car swings a little and halts while the shark
// rises ahead of it for 7 s, hurting what its trigger reaches, seen through
// the special camera. Leaving the car ends the attack at once, so the car is
// never left halted.
#pragma once
#include "platform/engine/Component.h"

class Collider;
class Rigidbody;

class CarAttack : public Component {
public:
    // Set in the scene.
    Ref<Rigidbody> Prado;                // the car body whose drag halts it
    Ref<Collider> SharkAttackCollider;   // the attack's sphere trigger
    Ref<GameObject> SpecialAttackCamera; // hides itself when the effect is over
    Ref<GameObject> EffectShark;         // hides itself when played
    Ref<GameObject> SpecialEffectPosition;
    Ref<GameObject> CurrentSpecialEffect;

    void PlaySharkEffect();
    void ActivateSharkAttackCollider();
    void DeativateSharkAttackCollider();

    static void Publish(Publisher<CarAttack>&);

protected:
    void OnDisable() override;
};
