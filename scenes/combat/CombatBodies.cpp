/*
 * Puts a collider on an object the caller already has: a sphere that only senses overlaps, or a
 * box.
 */
#include "platform/physics/Collider.h"
#include "scenes/combat/CombatPieces.h"

void AddTriggerSphere(GameObject& object, float radius) {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
}

void AddSolidBox(GameObject& object, Vector3 size) { object.AddComponent<BoxCollider>().size = size; }
