/*
 * Gives each direct child that has a Rigidbody a single outward push, a lift and a random spin
 * whenever the object is enabled.
 */
#include "enemies/creatures/ScatterParts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"

void ScatterParts::Publish(Publisher<ScatterParts>& p) {
    p.Field("Speed", &ScatterParts::Speed).Field("Lift", &ScatterParts::Lift).Field("Spin", &ScatterParts::Spin);
}

void ScatterParts::OnEnable() {
    const Vector3 centre = transform().Position();
    for (Transform* part : transform().Children()) {
        auto* body = part->gameObject->GetComponent<Rigidbody>();
        if (!body) continue;
        Vector3 out = part->Position() - centre;
        // Height is dropped so that Lift alone sets the upward speed.
        out.y = 0;
        // A part within 1 cm of the vertical through the centre has no outward direction to
        // normalise; the substitute's fixed z of 1 keeps it from being zero.
        out = Vec3::SqrMagnitude(out) > 1e-4f ? Vec3::Normalized(out) : Vector3(Random::Range(-1.0f, 1.0f), 0, 1);
        // VelocityChange ignores mass, so heavy and light parts leave at the same speed.
        body->AddForce(out * Speed + Vector3(0, Lift, 0), ForceMode::VelocityChange);
        body->AddTorque(Vector3(Random::Range(-Spin, Spin), Random::Range(-Spin, Spin), Random::Range(-Spin, Spin)),
                        ForceMode::VelocityChange);
    }
}
