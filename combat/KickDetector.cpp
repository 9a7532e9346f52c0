/*
 * Turns trigger contacts into the kick button's visibility; both callbacks act only on an object
 * named "KickRadius".
 */
#include "combat/KickDetector.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace {
bool Kickable(const GameObject& o) {
    for (const char* tag : {"TrafficCar", "NPC", "Police", "DummyCar", "Enemy"})
        if (o.CompareTag(tag)) return true;
    return false;
}
}  // namespace

void KickDetector::OnTriggerStay(Collider& other) {
    if (gameObject->name != "KickRadius" || !Kickable(*other.gameObject)) return;
    // Stay calls repeat while a target is inside, so the button is switched on only if it is off.
    if (GameObject* button = KickButton.get(); button && !button->ActiveSelf()) button->SetActive(true);
}

// A leaving car hides the button even when another target is still inside; that target's next stay
// call shows it again.
void KickDetector::OnTriggerExit(Collider& other) {
    // Only a traffic car driving off hides it; the others leave it to the kick.
    if (gameObject->name != "KickRadius" || !other.gameObject->CompareTag("TrafficCar")) return;
    DeactivateKickButton();
}

void KickDetector::DeactivateKickButton() {
    if (GameObject* button = KickButton.get(); button && button->ActiveSelf()) button->SetActive(false);
}

void KickDetector::Publish(Publisher<KickDetector>& p) {
    p.Op("DeactivateKickButton", &KickDetector::DeactivateKickButton).Field("KickButton", &KickDetector::KickButton);
}
