/*
 * Two delayed calls switch the focal point. With both delays at the default 0.1 s they land in the
 * order the component was switched, so the last change wins.
 */
#include "tutorial/EnableFocusCamera.h"

#include "platform/engine/GameObject.h"
#include "session/SceneRefs.h"

void EnableFocusCamera::OnEnable() { Invoke("ShowFocalPoint", EnableDelayTime); }

void EnableFocusCamera::OnDisable() { Invoke("HideFocalPoint", DisableDelayTime); }

void EnableFocusCamera::ShowFocalPoint() { SetActive(CameraFocalPoint, true); }

void EnableFocusCamera::HideFocalPoint() { SetActive(CameraFocalPoint, false); }

void EnableFocusCamera::Publish(Publisher<EnableFocusCamera>& p) {
    p.Op("ShowFocalPoint", &EnableFocusCamera::ShowFocalPoint).Op("HideFocalPoint", &EnableFocusCamera::HideFocalPoint);
}
