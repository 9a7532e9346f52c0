// The animal layer of the creature mover: the run animation and its sound
// while it moves, and the attack. During an attack (IsAction) it stands still
// and the attack animation plays; the attack's own clip opens and closes its
// hit volume and ends the attack (EndAction), after which it moves again.
#pragma once
#include "forms/MoterBehaviour.h"

class AnimBehaviour : public MoterBehaviour {
public:
    // Set in the scene.
    Ref<GameObject> AttackCollider;  // the paws' hit volume, open only in the attack's hit frames

    // Run-time.
    bool IsAction = false;  // an attack is under way

    void Init() override;
    void DoFixedUpdate() override;
    void MovemntAnim();
    void Action();
    void AttackBullBtn();
    void Die();
    // Clip events of the attack.
    void ActivateAttackCollider();
    void DeactivateAttackCollider();
    void EndAction();

    static void Publish(Publisher<AnimBehaviour>&);

protected:
    void OnDisable() override;

private:
    void Halt();
};
