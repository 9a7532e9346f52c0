// The bodies of the forms and the stands' trigger volumes.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/forms/FormPieces.h"

namespace formscene {
// Gives a form its physical body: a rigidbody with a frictionless box or capsule, or a trigger box
// standing on the object's origin. The helpers only add components, so calling one twice on an
// object would stack a second set.
void AddHull(GameObject& o, float mass, Vector3 size, bool freezeRotation, float clearance) {
    auto& body = o.AddComponent<Rigidbody>();
    body.mass = mass;
    body.angularDrag = 2;
    if (freezeRotation) body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& hull = o.AddComponent<BoxCollider>();
    // Clearance lifts only the underside: a 1.1 tall hull with 0.35 clearance becomes 0.75 high,
    // centred at 0.725, and so spans 0.35 to 1.1.
    hull.size = {size.x, size.y - clearance, size.z};
    hull.center = {0, (size.y + clearance) * 0.5f, 0};
    hull.friction = 0;  // the controller holds the tyres; friction would only drag the hull
}

void AddAnimalBody(GameObject& o, float mass, float radius, float length, float height) {
    auto& body = o.AddComponent<Rigidbody>();
    body.mass = mass;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = length;
    capsule.direction = 2;
    capsule.center = {0, height, 0};
    capsule.friction = 0;
}

void AddTriggerBox(GameObject& o, Vector3 size) {
    auto& box = o.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0, size.y * 0.5f, 0};
}
}  // namespace formscene
