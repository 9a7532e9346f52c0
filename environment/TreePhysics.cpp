/*
 * Takes a knocked prop through a cycle of standing, falling, hidden and standing again. `Once` and
 * `Hit` hold the stage: the player's collision sets the first, the delayed InactiveTree sets the
 * second, and Update acts only when both are set. ReactivateTree puts back the pose saved in Start
 * and clears both, ready for the next knock.
 */
#include "environment/TreePhysics.h"

#include "audio/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "session/GameManager.h"

void TreePhysics::Awake() {
    RBody = GetComponent<Rigidbody>();
    if (Rigidbody* body = RBody.get()) body->Sleep();  // it stands still until something hits it
}

void TreePhysics::Start() {
    OriginalPosition = transform().Position();
    OriginalRotation = transform().Rotation();
}

void TreePhysics::OnEnable() {
    Once = false;
    Hit = false;
}

void TreePhysics::OnCollisionEnter(const Collision& collision) {
    if (Once || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    Once = true;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayMetalHitSound();
    Invoke("InactiveTree", 3);
}

void TreePhysics::InactiveTree() {
    // Only the collider and the renderers go off; the object stays active, so Update can go on
    // watching the player's distance.
    ShowProp(false);
    Hit = true;
}

void TreePhysics::Update() {
    if (!Once || !Hit) return;
    if (Rigidbody* body = RBody.get()) body->WakeUp();
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    if (!player) return;  // between forms, or no hub: wait for the next one
    // Measured from where the prop first stood, not from where it fell; at exactly CullDistance it
    // stays hidden.
    if (Vec3::Distance(OriginalPosition, player->transform.Position()) > CullDistance) ReactivateTree();
}

void TreePhysics::ReactivateTree() {
    transform().SetPositionAndRotation(OriginalPosition, OriginalRotation);
    ShowProp(true);
    if (Rigidbody* body = RBody.get()) {
        // Speed left over from the fall would carry the prop off its place again once the body
        // wakes.
        body->velocity = Vec3::zero;
        body->angularVelocity = Vec3::zero;
        body->Sleep();
    }
    Once = false;
    Hit = false;
}

void TreePhysics::ShowProp(bool state) {
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(state);
    // A prop is drawn by several shapes (a trunk and a crown): every one goes and comes back.
    for (Renderer* look : GetComponentsInChildren<Renderer>(true)) look->SetEnabled(state);
}

void TreePhysics::Publish(Publisher<TreePhysics>& p) {
    p.Op("ReactivateTree", &TreePhysics::ReactivateTree)
        .Op("InactiveTree", &TreePhysics::InactiveTree)
        .Field("Once", &TreePhysics::Once)
        .Field("Hit", &TreePhysics::Hit)
        .Field("CullDistance", &TreePhysics::CullDistance);
}
