// Queries against the current world's colliders: rays, swept boxes and
// spheres, sphere overlaps. Each reaches the current world's PhysicsWorld.
//
// A query sees the colliders enabled on active objects whose layer is in the
// mask. Trigger volumes count unless the query says Ignore (UseGlobal follows
// PhysicsWorld::queriesHitTriggers). A ray or sweep that starts inside a
// collider does not hit that collider. Poses are those of the last physics
// step, brought up to date at the first query of each frame; call
// SyncTransforms() to make a query see an object moved earlier in the same frame.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/engine/Ray.h"

class Rigidbody;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body, if any
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;

    // The object struck: the body's object when there is a body, else the collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// What a query repeated every step met last time (RaycastAny): tried first the next time.
struct QueryHint {
    int32_t slot = -1;
    uint64_t id = 0;
};

namespace Physics {
inline constexpr int AllLayers = LayerMask::Everything;
// Every layer but "Ignore Raycast".
inline constexpr int DefaultRaycastLayers = ~LayerMask::Of(Layers::IgnoreRaycast);

// The nearest hit along the ray within maxDistance; false when nothing is hit.
// `direction` need not be unit length.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The same along a ray (a camera's ray through a point of the view).
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every collider the ray passes through, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Whether the ray meets any collider within maxDistance: always the answer
// Raycast gives. A query asked again and again from about the same place (a
// character's ground probe) keeps `hint`: the collider it met last time is
// tried first, alone, and the world is searched only when the ray misses it.
bool RaycastAny(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                QueryHint& hint);
// A box of half extents `halfExtents`, turned by `orientation`, swept from
// `center` along `direction`; the first collider it meets.
bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
             Quaternion orientation = Quat::identity, float maxDistance = Mathf::Infinity,
             int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every collider touching or inside the sphere, in a fixed order (the order
// the colliders were first enabled). The pointers are for immediate use.
std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Contacts between two layers on or off (both ways round).
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
void SyncTransforms();
Vector3 gravity();
void SetGravity(Vector3 g);
}  // namespace Physics
