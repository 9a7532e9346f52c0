/*
 * Places the camera once each time it is enabled and does not follow a target that moves
 * afterwards; with no target it stays where it was.
 */
#include "forms/CutSceneShot.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/physics/CameraClearance.h"

void CutSceneShot::Publish(Publisher<CutSceneShot>& p) {
    p.Field("Offset", &CutSceneShot::Offset).Field("LookHeight", &CutSceneShot::LookHeight);
}

void CutSceneShot::OnEnable() {
    GameObject* target = Target.get();
    if (!target) return;
    const Transform& t = target->transform;
    const Vector3 focus = t.Position() + Vector3(0, LookHeight, 0);
    // Height above the focus, by default 1.8 - 0.8 = 1.0. It is added after the corner is turned,
    // so a tilted target does not tilt it.
    const Vector3 rise(0, Offset.y - LookHeight, 0);
    const std::array<Vector3, 4> corners = {
        t.TransformDirection(Vector3(Offset.x, 0, Offset.z)) + rise,
        t.TransformDirection(Vector3(-Offset.x, 0, Offset.z)) + rise,
        t.TransformDirection(Vector3(Offset.x, 0, -Offset.z)) + rise,
        t.TransformDirection(Vector3(-Offset.x, 0, -Offset.z)) + rise,
    };
    const Vector3 place = ClearestView(focus, corners, Radius, kCameraBlockers, 1.0f);
    transform().SetPositionAndRotation(place, Quat::LookRotation(focus - place));
}
