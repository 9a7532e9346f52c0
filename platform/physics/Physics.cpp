// The Physics shortcuts: the current world's PhysicsWorld.
#include "platform/physics/Physics.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

GameObject* RaycastHit::gameObject() const {
    // The body comes first, so a hit on a child's collider reports the object that carries the
    // body. Both references are read anew at each call: if the body has been destroyed since the
    // hit, the collider's object is the answer, and null once that is gone too.
    if (Rigidbody* rb = rigidbody.get()) return rb->gameObject;
    if (Collider* c = collider.get()) return c->gameObject;
    return nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* o = gameObject();
    // The object has to be tested before its member's address is taken; a hit that struck nothing
    // gives null here.
    return o ? &o->transform : nullptr;
}

namespace {
// Looked up at each call, so the shortcuts follow a change of current world. The pointer is
// dereferenced directly: a world must be current before any of them is called.
PhysicsWorld& Current() { return World::Current()->GetModule<PhysicsWorld>(); }
}  // namespace

namespace Physics {
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    return Current().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The null stands for the hit record: this form answers only whether something was struck.
    return Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Current().Raycast(ray.origin, ray.direction, &hit, maxDistance, layerMask, triggers);
}

bool RaycastAny(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                QueryHint& hint) {
    // The hint is handed on by reference, so the caller's own copy carries what was met from one
    // call to the next; keep one for each repeated query.
    return Current().RaycastAny(origin, direction, maxDistance, layerMask, triggers, hint);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Current().BoxCast(center, halfExtents, direction, &hit, orientation, maxDistance, layerMask, triggers);
}

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
    return Current().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return Current().OverlapSphere(position, radius, layerMask, triggers);
}

// The setting goes to the current world's PhysicsWorld, so it has to be made again for another
// world.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore) { Current().IgnoreLayerCollision(layer1, layer2, ignore); }
bool GetIgnoreLayerCollision(int layer1, int layer2) { return Current().GetIgnoreLayerCollision(layer1, layer2); }
void SyncTransforms() { Current().SyncTransforms(); }
Vector3 gravity() { return Current().gravity; }
// Gravity too is held by the current world's PhysicsWorld, and gravity() reads back the same
// field.
void SetGravity(Vector3 g) { Current().gravity = g; }
}  // namespace Physics
