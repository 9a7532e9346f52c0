/*
 * Places the camera beside the robot each frame and switches its own object off when the effect
 * ends. OnEnable frames the view at once, and LateUpdate follows movement made in the same frame's
 * Update calls.
 */
#include "combat/SpecialAttackCamera.h"

#include "combat/CharacterCombatController.h"
#include "platform/engine/GameObject.h"

void SpecialAttackCamera::OnEnable() {
    Frame();
}

void SpecialAttackCamera::LateUpdate() {
    const CharacterCombatController* combat = Combat.get();
    const GameObject* effect = combat ? combat->CurrentSpecialEffect.get() : nullptr;
    // A missing robot counts as a finished effect too.
    if (!effect || !effect->ActiveSelf()) {
        gameObject->SetActive(false);
        return;
    }
    Frame();
}

void SpecialAttackCamera::Frame() {
    const CharacterCombatController* combat = Combat.get();
    if (!combat) return;
    const Transform& robot = combat->transform();
    // Between the robot and its effect, seen from the robot's right: both stay in view.
    Vector3 centre = robot.Position();
    if (const GameObject* anchor = combat->SpecialEffectPosition.get())
        centre = (centre + anchor->transform.Position()) * 0.5f;
    const Vector3 up{0, LookHeight, 0};
    // With the robot at (0, 0, 0), its right along x and the anchor at (0, 0, 6), the default
    // values put the camera at (11, 3.5, 3), looking at (0, 1.5, 3).
    transform().SetPosition(centre + robot.Right() * Distance + Vector3(0, Height, 0));
    transform().LookAt(centre + up);
}

void SpecialAttackCamera::Publish(Publisher<SpecialAttackCamera>& p) {
    p.Field("Combat", &SpecialAttackCamera::Combat)
        .Field("Distance", &SpecialAttackCamera::Distance)
        .Field("Height", &SpecialAttackCamera::Height);
}
