/*
 * Casts one ray at the start to fix how far the web may go, then uses that distance up frame by
 * frame; an obstacle that moves into the path later is not noticed.
 */
#include "combat/projectiles/WebFlight.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "session/SceneRefs.h"

void WebFlight::Start() {
    RaycastHit hit;
    const Vector3 from = transform().Position(), forward = transform().Forward();
    stopAt = Physics::Raycast(from, forward, hit, reach, layerMask, QueryTriggerInteraction::Ignore) ? hit.distance
                                                                                                     : reach;
}

void WebFlight::Update() {
    if (stuck) return;
    // The last step is cut to what is left: with stopAt 10, travelled 9.5 and a full step of 1,
    // the web moves 0.5 and sticks at 10.
    const float step = std::min(speed * Time::deltaTime(), stopAt - travelled);
    travelled += step;
    transform().SetPosition(transform().Position() + transform().Forward() * step);
    stuck = travelled >= stopAt;
    if (stuck) SetActive(splat, true);
}

void WebFlight::Publish(Publisher<WebFlight>& p) {
    p.Field("speed", &WebFlight::speed).Field("reach", &WebFlight::reach).Field("stuck", &WebFlight::stuck);
}
