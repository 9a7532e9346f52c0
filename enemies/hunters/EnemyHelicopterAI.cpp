/*
 * Turns the whole body at the player, pitch included, and answers a shot whose ray result already
 * lies in `hit`.
 */
#include "enemies/hunters/EnemyHelicopterAI.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

void EnemyHelicopterAI::Aim(const GameObject& player) {
    const Vector3 target = player.transform.Position();
    if (Vec3::SqrMagnitude(target - transform().Position()) > 1e-6f) transform().LookAt(target);
}

void EnemyHelicopterAI::Fire(bool struck) {
    // Whatever the ray struck starts the animation, but a missile leaves only when it struck the
    // player.
    if (struck && isDragon)
        if (Animator* animator = GetComponent<Animator>()) animator->Play("Attack");
    if (HitPlayer()) LaunchMissile(Missile);
}

void EnemyHelicopterAI::Publish(Publisher<EnemyHelicopterAI>& p) {
    p.Inherit<ChasingEnemyGun>()
        .Field("isDragon", &EnemyHelicopterAI::isDragon)
        .Field("MissileFired", &EnemyHelicopterAI::MissileFired);
}
