/*
 * Aims the gun level and picks the weapon for each shot. Only shots that strike the player move
 * the choice between direct fire and missile, so a miss leaves a waiting missile waiting.
 */
#include "enemies/hunters/EnemyTankAI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void EnemyTankAI::Aim(const GameObject& player) {
    // Level: the turret turns, the hull stays on its wheels.
    Vector3 target = player.transform.Position();
    target.y = transform().Position().y;
    if (Vec3::SqrMagnitude(target - transform().Position()) > 1e-6f) transform().LookAt(target);
}

void EnemyTankAI::Fire(bool struck) {
    if (struck) Debug::Log("Did Hit");
    if (!HitPlayer()) return;
    Debug::Log("Player Found");
    if (WeaponIterator) {
        LaunchMissile(Missile);
        WeaponIterator = false;
        return;
    }
    DirectShot();
    WeaponIteratorCount += 1;
    // With the limit at 2, the third direct hit makes the count 3, so the next shot to find the
    // player is the missile.
    if (WeaponIteratorCount > WeaponSwitchAfterShotsHit) {
        WeaponIterator = true;
        WeaponIteratorCount = 0;
    }
}

void EnemyTankAI::Publish(Publisher<EnemyTankAI>& p) {
    p.Inherit<ChasingEnemyGun>()
        .Field("WeaponIterator", &EnemyTankAI::WeaponIterator)
        .Field("WeaponIteratorCount", &EnemyTankAI::WeaponIteratorCount)
        .Field("WeaponSwitchAfterShotsHit", &EnemyTankAI::WeaponSwitchAfterShotsHit);
}
