/*
 * On being enabled, asks the game manager to turn toward this object, then sets the camera's
 * angles as absolute values, without adding the player's heading.
 */
#include "cameras/TPCValues_H_V.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "session/GameManager.h"

void TPCValues_H_V::Publish(Publisher<TPCValues_H_V>& p) {
    p.Field("HValu", &TPCValues_H_V::HValu).Field("VValu", &TPCValues_H_V::VValu);
}

void TPCValues_H_V::OnEnable() {
    if (GameManager* hub = GameManager::Instance.get()) hub->RotateTowardEnemies(transform());
    if (ThirdPersonCamera* camera = tpsCamera.get()) {
        camera->horizontalAngle = HValu;
        camera->verticalAngle = VValu;
    }
}
