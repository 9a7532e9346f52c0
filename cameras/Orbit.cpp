/*
 * Keeps a world-space offset from the player, turns it a little each frame and places the camera
 * at its end.
 */
#include "cameras/Orbit.h"

#include "platform/engine/GameObject.h"
#include "platform/input/CrossPlatformInputManager.h"

void Orbit::Publish(Publisher<Orbit>& p) {
    p.Field("turnSpeed", &Orbit::turnSpeed).Field("offset", &Orbit::offset);
}

void Orbit::Start() {
    if (!player) return;
    Vector3 at = player->transform.Position();
    offset = {at.x, at.y, at.z + 0.5f};
}

void Orbit::LateUpdate() {
    if (!player) return;
    // Turning about the vertical keeps the offset's height and length, so the camera stays on one
    // circle.
    offset = Quat::AngleAxis(CrossPlatformInputManager::GetAxis("Mouse X") * turnSpeed, Vec3::up) * offset;
    Vector3 at = player->transform.Position();
    transform().SetPosition(at + offset);
    transform().LookAt(at);
}
