/*
 * Averages the positions of the live targets and moves the camera toward that middle each frame.
 * The target list is a snapshot taken by UpdatePlayerTargets, at start or when it is called again,
 * so objects tagged later are not followed until then. Update gets the middle from UpdateMiddle,
 * eases toward it, limits x, and then writes position and rotation.
 */
#include "cameras/CameraFollow.h"

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void CameraFollow::Publish(Publisher<CameraFollow>& p) {
    p.Op("UpdatePlayerTargets", &CameraFollow::UpdatePlayerTargets)
        .Field("MiddlePosition", &CameraFollow::MiddlePosition)
        .Field("distanceToTarget", &CameraFollow::distanceToTarget)
        .Field("heightOffset", &CameraFollow::heightOffset)
        .Field("viewAngle", &CameraFollow::viewAngle)
        .Field("FollowZAxis", &CameraFollow::FollowZAxis)
        .Field("MinLeft", &CameraFollow::MinLeft)
        .Field("MaxRight", &CameraFollow::MaxRight)
        .Field("UseWaveAreaCollider", &CameraFollow::UseWaveAreaCollider);
}

void CameraFollow::Start() {
    UpdatePlayerTargets();
    firstFrameActive = true;
}

void CameraFollow::UpdatePlayerTargets() {
    targets.clear();
    for (GameObject* player : World::Current()->FindGameObjectsWithTag("Player")) targets.emplace_back(player);
}

bool CameraFollow::UpdateMiddle() {
    if (targets.empty()) return false;
    if (targets.size() == 1) {
        if (!targets[0]) return false;
        MiddlePosition = targets[0]->transform.Position();
        return true;
    }
    Vector3 sum{0};
    int count = 0;
    for (const Ref<GameObject>& target : targets) {
        if (!target) continue;  // gone since the list was taken
        sum += target->transform.Position();
        ++count;
    }
    if (count == 0) return false;
    MiddlePosition = sum / static_cast<float>(count);
    return true;
}

void CameraFollow::Update() {
    // With no live target the camera stays put and firstFrameActive is left as it was, so the
    // first placement still happens without easing.
    if (!UpdateMiddle()) return;
    Vector3 at = transform().Position();
    float step = Time::deltaTime();
    float x = MiddlePosition.x, y = MiddlePosition.y - heightOffset;
    float z = FollowZAxis ? MiddlePosition.z + distanceToTarget : distanceToTarget;
    if (!firstFrameActive) {
        // Covers a share of the remaining gap: with DampX 3 and a frame of 0.02 s, 6% of it.
        x = Mathf::Lerp(at.x, x, DampX * step);
        y = Mathf::Lerp(at.y, y, DampY * step);
        if (FollowZAxis) z = Mathf::Lerp(at.z, z, DampZ * step);
    }
    firstFrameActive = false;

    // Must precede the next line, which dereferences the collider. The flag stays off until
    // something sets it again.
    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    float lowest = UseWaveAreaCollider ? CurrentAreaCollider->transform().Position().x + AreaColliderViewOffset : MaxRight;
    // MaxRight is the lower bound of x and MinLeft the upper one. Clamping after the easing makes
    // the limits hard.
    x = Mathf::Clamp(x, lowest, MinLeft);

    transform().SetPosition(Vector3(x, y, z) + AdditionalOffset);
    // viewAngle is not in degrees here: it is a raw quaternion component weighed against 180, and
    // normalizing makes the four numbers a valid rotation.
    transform().SetRotation(glm::normalize(Quaternion(0, 0, 180, viewAngle)));
}
