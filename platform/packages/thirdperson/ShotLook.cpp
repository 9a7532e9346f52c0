/*
 * Switches the parts of a shot's look on and off, skipping those that are null; timing the hiding
 * is left to the caller.
 */
#include "platform/packages/thirdperson/ShotLook.h"

#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

bool ShowShotLook(LineRenderer* tracer, GameObject* muzzleFlash, GameObject* impactSpark, Vector3 from, Vector3 to,
                  bool struck, int sparks) {
    if (impactSpark && struck) {
        impactSpark->transform.SetPosition(to);
        impactSpark->SetActive(true);
        if (auto* burst = impactSpark->GetComponent<ParticleSystem>()) burst->Emit(sparks);
    }
    if (tracer) {
        tracer->SetPositions({from, to});
        tracer->SetEnabled(true);
    }
    if (muzzleFlash) muzzleFlash->SetActive(true);
    // The spark does not count: HideShotLook leaves it alone, so a spark by itself needs no later
    // call.
    return tracer || muzzleFlash;
}

void HideShotLook(LineRenderer* tracer, GameObject* muzzleFlash) {
    if (tracer) tracer->SetEnabled(false);
    if (muzzleFlash) muzzleFlash->SetActive(false);
}
