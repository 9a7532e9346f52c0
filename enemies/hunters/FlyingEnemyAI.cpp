/*
 * Runs the shot clock only while `PlayerFound` is set, and answers each shot that strikes the
 * player with direct fire.
 */
#include "enemies/hunters/FlyingEnemyAI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void FlyingEnemyAI::Update() {
    // Comes before the count, so a player found to be gone can end the engagement first.
    WatchSensedPlayer();
    if (PlayerFound) CountDownShot();
}

void FlyingEnemyAI::PlayerStays(const GameObject& player) {
    const Vector3 target = player.transform.Position();
    if (Vec3::SqrMagnitude(target - transform().Position()) > 1e-6f) transform().LookAt(target);
    PlayerFound = true;
}

void FlyingEnemyAI::Fire(bool struck) {
    if (struck) Debug::Log("Did Hit");
    if (!HitPlayer()) return;
    Debug::Log("Player Found");
    DirectShot();
}

void FlyingEnemyAI::Publish(Publisher<FlyingEnemyAI>& p) {
    p.Inherit<EnemyGun>().Field("PlayerFound", &FlyingEnemyAI::PlayerFound);
}
