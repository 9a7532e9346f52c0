/*
 * Ties an object's own start, showing or hiding to other objects, through SetActive or through the
 * listeners of a scene event list.
 */
#include "common/ObjectSwitches.h"

#include "session/SceneRefs.h"

void DisableWhenActive::Start() {
    for (const Ref<GameObject>& object : DeactiveObjectsList) SetActive(object, false);
}

void OnEnableDisableGameObject::OnEnable() { onEnableGameObject.Invoke(); }

void OnEnableDisableGameObject::OnDisable() { onDisableGameObject.Invoke(); }

void ActivateArrows::OnDisable() { SetActive(Arrows, true); }

void ActivateGlowParticles::OnDisable() { SetActive(GlowParticles, true); }
