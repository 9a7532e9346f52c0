/*
 * Keeps a gangster mob either waiting or roused, with Once as the latch. A player entering, or a
 * call to DeactivateTriggerManually, leads to Rouse, which shuts the sphere and hides the marker;
 * Reinstate puts them back. CurrentActiveMob is separate from Once: the district spawner reads it
 * to keep a fighting mob shown.
 */
#include "population/MobTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "session/GameManager.h"

namespace {
constexpr int kMobHint = 8;

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

// Runs at each switching on, so the marker comes back whenever the district shows the mob again.
void MobTrigger::OnEnable() { Show(MobBlip, true); }

void MobTrigger::OnTriggerEnter(Collider& other) {
    if (Once || !other.CompareTag("Player")) return;
    Rouse();
}

void MobTrigger::OnTriggerExit(Collider& other) {
    if (!Once || !other.CompareTag("Player")) return;
    Once = false;
    Show(MobBlip, true);
}

void MobTrigger::DeactivateTriggerManually() {
    if (Once) return;
    CurrentActiveMob = true;
    Rouse();
}

void MobTrigger::Rouse() {
    if (GameManager* hub = GameManager::Instance.get()) hub->ShowInteractableTutorialBox(kMobHint);
    if (auto* area = GetComponent<SphereCollider>()) area->SetEnabled(false);
    Once = true;
    Show(MobBlip, false);
}

void MobTrigger::DeactivateParticles() {
    if (GameObject* effect = Particles.get(); effect && effect->ActiveSelf()) effect->SetActive(false);
}

void MobTrigger::Reinstate() {
    Once = false;
    if (auto* area = GetComponent<SphereCollider>()) area->SetEnabled(true);
    // Cleared so that the district spawner can hide the mob again while the player is away.
    CurrentActiveMob = false;
    Show(Particles, true);
    Show(MobBlip, true);
}

void MobTrigger::Publish(Publisher<MobTrigger>& p) {
    p.Op("DeactivateTriggerManually", &MobTrigger::DeactivateTriggerManually)
        .Op("DeactivateParticles", &MobTrigger::DeactivateParticles)
        .Field("Once", &MobTrigger::Once)
        .Field("MobBlip", &MobTrigger::MobBlip)
        .Field("Particles", &MobTrigger::Particles)
        .Field("CurrentActiveMob", &MobTrigger::CurrentActiveMob);
}
