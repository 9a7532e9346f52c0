/*
 * Gives several small components their reactions to being enabled, disabled or hit; they share no
 * state and never call one another.
 */
#include "common/SmallBehaviours.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collision.h"
#include "platform/render/Renderer.h"

void MeshRendererOrder::OnEnable() {
    // The order is copied only at this moment, so a later change to Order shows after the next
    // enabling.
    if (auto* look = GetComponent<Renderer>()) look->sortingOrder = Order;
}

void MeshRendererOrder::Publish(Publisher<MeshRendererOrder>& p) { p.Field("Order", &MeshRendererOrder::Order); }

void RagDollResetter::OnDisable() {
    transform().SetLocalPosition(Vec3::zero);
    transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void AIBrakeZone::Publish(Publisher<AIBrakeZone>& p) { p.Field("targetSpeed", &AIBrakeZone::targetSpeed); }

void ColliderCheck::OnCollisionEnter(const Collision& collision) {
    Debug::Log("Truck COllided With " + (collision.gameObject ? collision.gameObject->name : std::string()));
}
