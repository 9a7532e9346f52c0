/*
 * Turns a damage call or a touch by a tagged strike volume into one lasting Hit flag, which the
 * lesson polls.
 */
#include "tutorial/TrainingTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

void TrainingTarget::DealDamage(int) {
    // Without this, a second hit would lean the target by FallAngle again, from 25 to 50 degrees.
    if (Hit) return;  // down already: a target counts once
    Hit = true;
    if (Renderer* look = TargetRenderer.get()) look->color = HitColor;
    transform().SetLocalRotation(transform().LocalRotation() * Quat::Euler(-FallAngle, 0, 0));
}

void TrainingTarget::OnTriggerEnter(Collider& other) {
    for (const char* strike : {"SmashCollider", "KickCollider", "EnergyCollider"})
        if (other.CompareTag(strike)) {
            // The amount is ignored, so zero knocks the target over as well as any damage.
            DealDamage(0);
            return;
        }
}

void TrainingTarget::Publish(Publisher<TrainingTarget>& p) {
    p.Op("DealDamage", &TrainingTarget::DealDamage).Field("Hit", &TrainingTarget::Hit);
}
