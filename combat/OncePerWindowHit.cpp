/*
 * Sends enter and stay contacts through one Handle, which asks the subclass's Hit until a hit has
 * been recorded.
 */
#include "combat/OncePerWindowHit.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void OncePerWindowHit::OnTriggerEnter(Collider& other) {
    Handle(other, true);
}
void OncePerWindowHit::OnTriggerStay(Collider& other) {
    Handle(other, false);
}
void OncePerWindowHit::OnDisable() {
    Once = false;
}

void OncePerWindowHit::Handle(Collider& other, bool entry) {
    if (Once || !gameObject->CompareTag(OwnTag())) return;
    // A contact that Hit turns down does not use up the window.
    if (Hit(*other.gameObject, entry)) Once = true;
}

void OncePerWindowHit::Publish(Publisher<OncePerWindowHit>& p) {
    p.Field("Once", &OncePerWindowHit::Once);
}
