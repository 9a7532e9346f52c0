// The look of a shot: the tracer line and the muzzle flash, shown for a moment.
#include "platform/packages/thirdperson/Gun.h"
#include "platform/packages/thirdperson/ShotLook.h"

namespace {
constexpr int kSparksPerHit = 14;
}

void Gun::ShowShot(Vector3 from, Vector3 to, bool struck) {
    if (!ShowShotLook(tracer.get(), muzzleFlash.get(), impactSpark.get(), from, to, struck, kSparksPerHit)) return;
    CancelInvoke("HideShotEffects");
    Invoke("HideShotEffects", effectTime);
}

void Gun::HideShotEffects() { HideShotLook(tracer.get(), muzzleFlash.get()); }
