/*
 * Small steps that a transformation puts together: turn and stop the new form, swap the views,
 * then move the burst and rain to it. They keep no state of their own and work on the hub's
 * objects.
 */
#include "forms/FormSteps.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

// Example for HeadingOfSource: a target at (5, 90, 0) and a source with yaw 200 give (5, 200, 0).
void Face(Transform& target, const Transform& source, Facing facing) {
    Vector3 own = target.LocalEulerAngles();
    switch (facing) {
        case Facing::HeadingOfSource: target.SetLocalEulerAngles({own.x, source.LocalEulerAngles().y, own.z}); break;
        case Facing::FlatHeadingOfSource: target.SetEulerAngles({0, source.EulerAngles().y, 0}); break;
        case Facing::TiltedUp: target.SetLocalEulerAngles({own.x + 2, own.y, own.z}); break;
        case Facing::Unchanged: break;
    }
}

void ComeToRest(GameObject& form) {
    if (auto* body = form.GetComponent<Rigidbody>()) {
        body->velocity = Vec3::zero;
        body->angularVelocity = Vec3::zero;
    }
}

void ShowInPlaceOf(FormParts& to, FormParts& from) {
    SetActive(to.player, true);
    SetActive(to.camera, true);
    // If both forms share one camera object, hiding the old one would switch off the camera just
    // shown.
    if (from.camera != to.camera) SetActive(from.camera, false);
}

void ShowTransformationBurst(GameManager& hub, Vector3 at) {
    if (GameObject* burst = hub.TransformationParticles.get()) {
        burst->transform.SetPosition(at);
        burst->SetActive(true);
    }
}

void CarryRain(GameManager& hub, GameObject& form, Vector3 at) {
    if (GameObject* rain = hub.RainEffects.get()) {
        // Parented to the new form, the rain follows it without further updates.
        rain->transform.SetPosition(at);
        rain->transform.SetParent(&form.transform);
    }
}

void HideButtonSets(GameManager& hub, FormSet sets) {
    for (Form f : AllForms)
        if (sets.Has(f))
            if (Ref<GameObject>* buttons = PartsOf(hub, f).buttons) SetActive(*buttons, false);
}
