// A prop that fires inside a cutscene: while enabled, every `fireDelay`
// seconds it launches a copy of its projectile along its own forward
// direction, when `fire` is set.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class CutsceneProjectileFiring : public Component {
public:
    bool fire = false;
    Template projectileToSpawn;  // carries a physics body
    float speed = 0;             // the push, as a force
    float fireDelay = 1;         // seconds between passes

    static void Publish(Publisher<CutsceneProjectileFiring>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Coroutine Firing();
    CoroutineHandle firing_;
};
