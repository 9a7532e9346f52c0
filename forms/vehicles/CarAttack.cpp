/*
 * Starts the attack in PlaySharkEffect, which opens the trigger, raises the body's drag and
 * schedules the closing step. The pending Invoke is the record that an attack is running, and
 * OnDisable relies on it to decide whether to close early.
 */
#include "forms/vehicles/CarAttack.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kSwing = 5;             // degrees about its up axis
constexpr float kHaltDrag = 100;
constexpr float kDrivingDrag = 0.01f;
constexpr float kAttackTime = 7;        // seconds
}  // namespace

void CarAttack::Publish(Publisher<CarAttack>& p) {
    p.Op("PlaySharkEffect", &CarAttack::PlaySharkEffect)
        .Op("ActivateSharkAttackCollider", &CarAttack::ActivateSharkAttackCollider)
        .Op("DeativateSharkAttackCollider", &CarAttack::DeativateSharkAttackCollider)
        .Field("CurrentSpecialEffect", &CarAttack::CurrentSpecialEffect);
}

void CarAttack::PlaySharkEffect() {
    ActivateSharkAttackCollider();
    // OnDisable looks for this same name, so the strings must change together.
    Invoke("DeativateSharkAttackCollider", kAttackTime);
    ::SetActive(SpecialAttackCamera, true);
    if (GameObject* effect = EffectShark.get()) {
        // Placed before it is switched on, so the effect starts at the marker; without a marker it
        // appears where it already is.
        if (SpecialEffectPosition) effect->transform.SetPosition(SpecialEffectPosition->transform.Position());
        CurrentSpecialEffect = effect;
        effect->SetActive(true);
    }
}

void CarAttack::ActivateSharkAttackCollider() {
    // The closing step does not turn the car back, so three attacks add up to 15 degrees.
    transform().Rotate(Vec3::up, kSwing);
    if (Collider* trigger = SharkAttackCollider.get()) trigger->gameObject->SetActive(true);
    if (Rigidbody* body = Prado.get()) body->drag = kHaltDrag;
}

void CarAttack::DeativateSharkAttackCollider() {
    if (Collider* trigger = SharkAttackCollider.get()) trigger->gameObject->SetActive(false);
    // A fixed driving value, not the drag the body had before the attack; a different normal drag
    // would have to be changed here.
    if (Rigidbody* body = Prado.get()) body->drag = kDrivingDrag;
}

void CarAttack::OnDisable() {
    // With no closing step pending, the trigger and the drag are left as they are.
    if (!IsInvoking("DeativateSharkAttackCollider")) return;
    CancelInvoke("DeativateSharkAttackCollider");
    DeativateSharkAttackCollider();
}
