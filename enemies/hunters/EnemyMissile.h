// A missile of a tank or a helicopter: pushed once along its forward when it
// starts, it then flies under the physics engine; its first collision bursts
// it there and hurts the player if the player is what it struck.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

struct Collision;

class EnemyMissile : public Component {
public:
    Template DestructionParticles;
    bool Once = false;          // it has burst; later contacts are ignored
    float AutoDestroyTime = 8;  // seconds: a missile that meets nothing is removed then
    int Damage = 20;
    float Speed = 25;  // impulse magnitude

    static void Publish(Publisher<EnemyMissile>& p);

protected:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
};
