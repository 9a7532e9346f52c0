// The look of a shot: the tracer line and the muzzle flash, shown for a moment.
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {
constexpr int kSparksPerHit = 14;
}

void Gun::ShowShot(Vector3 from, Vector3 to, bool struck) {
    if (GameObject* spark = impactSpark.get(); spark && struck) {
        // One spark object a gun, moved and replayed: a shot costs no new object.
        spark->transform.SetPosition(to);
        spark->SetActive(true);
        if (auto* burst = spark->GetComponent<ParticleSystem>()) burst->Emit(kSparksPerHit);
    }
    if (!tracer && !muzzleFlash) return;
    if (LineRenderer* line = tracer.get()) {
        line->SetPositions({from, to});
        line->SetEnabled(true);
    }
    if (GameObject* flash = muzzleFlash.get()) flash->SetActive(true);
    CancelInvoke("HideShotEffects");
    Invoke("HideShotEffects", effectTime);
}

void Gun::HideShotEffects() {
    if (LineRenderer* line = tracer.get()) line->SetEnabled(false);
    if (GameObject* flash = muzzleFlash.get()) flash->SetActive(false);
}
