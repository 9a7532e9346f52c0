/*
 * Each enabling starts one firing loop and disabling stops it. The loop reads its settings anew on
 * every pass, so a change to fire takes effect at the next pass.
 */
#include "tutorial/CutsceneProjectileFiring.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

void CutsceneProjectileFiring::OnEnable() { firing_ = StartCoroutine(Firing()); }

void CutsceneProjectileFiring::OnDisable() { StopCoroutine(firing_); }

Coroutine CutsceneProjectileFiring::Firing() {
    while (true) {
        if (fire && projectileToSpawn) {
            GameObject& shot = Instantiate(projectileToSpawn, transform().Position(), transform().Rotation());
            if (auto* body = shot.GetComponent<Rigidbody>()) body->AddForce(shot.transform.Forward() * speed);
        }
        // Outside the test, so the loop also pauses when it does not fire; otherwise it would spin
        // forever.
        co_await WaitForSeconds(fireDelay);
    }
}

void CutsceneProjectileFiring::Publish(Publisher<CutsceneProjectileFiring>& p) {
    p.Field("fire", &CutsceneProjectileFiring::fire).Field("fireDelay", &CutsceneProjectileFiring::fireDelay);
}
