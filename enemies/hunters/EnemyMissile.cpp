/*
 * Takes a missile from its launch push to its burst; whichever comes first, a collision or the
 * timeout, removes it, and only the collision bursts it.
 */
#include "enemies/hunters/EnemyMissile.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameManager.h"

namespace {
constexpr float kBurstSeconds = 1.5f;  // the burst effect goes once it has played
}

void EnemyMissile::Start() {
    if (auto* body = GetComponent<Rigidbody>()) body->AddForce(transform().Forward() * Speed, ForceMode::Impulse);
    // One that misses everything would fly on for ever.
    Destroy(*gameObject, AutoDestroyTime);
}

void EnemyMissile::OnCollisionEnter(const Collision& collision) {
    // Two contacts may be reported before the object is gone; without this guard the second would
    // add another burst and another round of damage.
    if (Once) return;
    if (DestructionParticles)
        Destroy(Instantiate(DestructionParticles, transform().Position(), transform().Rotation()), kBurstSeconds);
    // The collider may be null: the missile still bursts and goes, but nobody is hurt.
    const Collider* struck = collision.collider.get();
    if (struck && struck->CompareTag("Player"))
        if (GameManager* hub = GameManager::Instance.get()) hub->PlayerDamage(Damage);
    Once = true;
    Destroy(*gameObject);
}

void EnemyMissile::Publish(Publisher<EnemyMissile>& p) {
    p.Field("Once", &EnemyMissile::Once)
        .Field("AutoDestroyTime", &EnemyMissile::AutoDestroyTime)
        .Field("Damage", &EnemyMissile::Damage)
        .Field("Speed", &EnemyMissile::Speed);
}
