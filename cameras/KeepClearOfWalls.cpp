/*
 * Recomputes the camera's place each frame from the rest position saved in Awake, not from where
 * it stands now, so it returns by itself once a wall no longer blocks the line.
 */
#include "cameras/KeepClearOfWalls.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CameraClearance.h"

namespace {
constexpr float kNearest = 0.3f;  // never nearer the point looked at than this
}

void KeepClearOfWalls::Publish(Publisher<KeepClearOfWalls>& p) {
    p.Field("LookHeight", &KeepClearOfWalls::LookHeight)
        .Field("Radius", &KeepClearOfWalls::Radius)
        .Field("RestLocalPosition", &KeepClearOfWalls::RestLocalPosition);
}

void KeepClearOfWalls::Awake() { RestLocalPosition = transform().LocalPosition(); }

void KeepClearOfWalls::LateUpdate() {
    const Transform* parent = transform().Parent();
    if (!parent) return;
    Vector3 look = parent->Position() + Vec3::up * LookHeight;
    Vector3 line = parent->TransformPoint(RestLocalPosition) - look;
    float length = Vec3::Magnitude(line);
    // A rest place on top of the look point gives no direction, and the division below would blow
    // up.
    if (length < 1e-4f) return;
    Vector3 away = line / length;
    transform().SetPosition(look + away * ClearDistance(look, away, length, Radius, BlockingLayers, kNearest));
}
