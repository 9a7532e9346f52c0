/*
 * Waits one second after being enabled, then switches on the BoxCollider that GetComponentInParent
 * finds; without one, the log line is the sole result.
 */
#include "combat/projectiles/AnimationEventReciever.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"

void AnimationEventReciever::OnEnable() { Invoke("EnableCollider", 1); }

void AnimationEventReciever::EnableCollider() {
    Debug::Log("Enable web Collider.....");
    if (auto* box = GetComponentInParent<BoxCollider>()) box->SetEnabled(true);
}

void AnimationEventReciever::Publish(Publisher<AnimationEventReciever>& p) {
    p.Op("EnableCollider", &AnimationEventReciever::EnableCollider);
}
