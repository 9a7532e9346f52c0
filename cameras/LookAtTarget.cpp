/*
 * Writes yaw and pitch straight into the third-person camera, either after a delay when enabled or
 * at once through LookTo.
 */
#include "cameras/LookAtTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kLockDelay = 1;  // seconds after it is shown
}

void LookAtTarget::Publish(Publisher<LookAtTarget>& p) {
    p.Op("LockToPlayer", &LookAtTarget::LockToPlayer)
        .Field("HValu", &LookAtTarget::HValu)
        .Field("VValu", &LookAtTarget::VValu);
}

// The method is named by a string, the same one Publish gives it, so a rename must change both.
void LookAtTarget::OnEnable() { Invoke("LockToPlayer", kLockDelay); }

void LookAtTarget::LookTo(Transform& point) {
    Vector3 to = point.Position() - transform().Position();
    to.y = 0;
    // A point straight above or below leaves no horizontal direction, so the present rotation is
    // kept.
    if (Vec3::SqrMagnitude(to) > 1e-8f) transform().SetRotation(Quat::LookRotation(to));
    LockToPlayer();
}

void LookAtTarget::LockToPlayer() {
    if (ThirdPersonCamera* camera = tpsCamera.get()) {
        // Without a target the heading counts as 0. A heading of 90 with HValu 180 gives 270.
        float heading = camera->target ? camera->target->transform.LocalEulerAngles().y : 0;
        camera->horizontalAngle = heading + HValu;
        camera->verticalAngle = VValu;
    }
    if (GameManager* hub = GameManager::Instance.get()) SetActive(hub->UserInterface, true);
}
