// Ray casts, sweeps and overlaps against the registered colliders.
#include <algorithm>
#include <map>

#include "platform/engine/GameObject.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

namespace {
constexpr float kMaxQueryDistance = 1e4f;  // "unlimited": beyond any scene, within float precision
// The fraction is of the whole cast: 0.01 units on a cast of 10000, 0.00001 on one of 10.
constexpr float kStartFraction = 1e-6f;    // hits at the very start are shapes the query starts inside

struct RawHit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 normal;
    btVector3 point;
};

// Leaves out own objects of colliders a query cannot see; compound bodies are
// sorted out collider by collider afterwards.
bool Visible(const btBroadphaseProxy* proxy, int layerMask, bool triggers) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* p = static_cast<const Participant*>(o->getUserPointer());
    if (!p) return false;
    // A negative user index skips the layer and trigger test here; QueryAccepts makes it later for
    // the collider that was hit.
    if (o->getUserIndex() < 0) return !p->empty;
    return LayerMask::Contains(layerMask, p->layer) && (triggers || !p->trigger);
}

// Rays against boxes, spheres and capsules, exactly and in the shape's own
// frame: Bullet's general convex cast loses precision on the city's large
// boxes and costs a simplex solve for every shape it meets. The segment runs
// from `a` (t = 0) to `a + d` (t = 1). A ray that starts inside a shape finds
// nothing, as for any other shape.
struct LocalHit {
    // 2 lies past the segment's end at 1, so it stands for no hit and loses to any real entry.
    float t = 2;
    btVector3 normal{0, 0, 0};
};

// Cuts the segment by the three pairs of faces: it is inside from the latest entry to the earliest
// exit. With half extents 1, a = (-3, 0, 0) and d = (10, 0, 0), x gives 0.2 to 0.4, y and z set no
// bound, and the hit is at t = 0.2 with normal (-1, 0, 0).
bool EntersBox(btVector3 a, btVector3 d, btVector3 half, LocalHit& hit) {
    float enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these faces: dividing would be useless, so the start alone decides between a
        // miss and no bound.
        if (std::abs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // Only an entry after t = 0 sets the axis, so a start within all three pairs leaves it at
        // -1.
        if (t0 > enter) enter = t0, axis = i;
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // starts inside
    hit.t = enter;
    hit.normal = btVector3(0, 0, 0);
    hit.normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

// The first entry into a sphere of `radius` around `centre`, if before hit.t.
void EntersSphere(btVector3 a, btVector3 d, btVector3 centre, float radius, LocalHit& hit) {
    btVector3 m = a - centre;
    // Solves |m + d t| = radius, with B half the usual linear term. For a = (-5, 0, 0), d = (10,
    // 0, 0) and radius 1 around the origin, A = 100, B = -50, C = 24, disc = 100 and t = (50 - 10)
    // / 100 = 0.4.
    float A = d.length2(), B = m.dot(d), C = m.length2() - radius * radius;
    // C is zero or less when the start is on or in the sphere; a tiny A would make the division
    // below meaningless.
    if (A < 1e-12f || C <= 0) return;
    float disc = B * B - A * C;
    if (disc < 0) return;
    float t = (-B - std::sqrt(disc)) / A;
    // Only an entry on the segment and before the one already found replaces it, so calls can be
    // chained over several spheres.
    if (t < 0 || t > 1 || t >= hit.t) return;
    hit.t = t;
    hit.normal = (m + d * t) / radius;
}

// A capsule is its side and two end spheres: the first entry into any of them.
bool EntersCapsule(btVector3 a, btVector3 d, int up, float radius, float halfHeight, LocalHit& hit) {
    btVector3 axis(0, 0, 0);
    axis[up] = 1;
    // The nearest point of the capsule's inner segment decides whether the start is inside.
    // EntersSphere checks only its own sphere, so a start within the side would otherwise report
    // an end sphere's surface inside the capsule.
    float along = std::clamp(a.dot(axis), -halfHeight, halfHeight);
    if ((a - axis * along).length2() <= radius * radius) return false;  // starts inside
    // With the parts along the axis removed, the side becomes a circle and the test the same
    // quadratic as for a sphere.
    btVector3 ap = a - axis * a.dot(axis), dp = d - axis * d.dot(axis);
    float A = dp.length2(), B = ap.dot(dp), C = ap.length2() - radius * radius;
    if (A > 1e-12f) {
        float disc = B * B - A * C;
        if (disc >= 0) {
            float t = (-B - std::sqrt(disc)) / A;
            // The quadratic describes an endless cylinder: an entry beyond halfHeight is not on
            // the capsule's side and is left to the spheres.
            if (t >= 0 && t <= 1 && std::abs((a + d * t).dot(axis)) <= halfHeight) {
                hit.t = t;
                hit.normal = (ap + dp * t) / radius;
            }
        }
    }
    // Each sphere takes over only if it is met before the side or the other sphere.
    EntersSphere(a, d, axis * halfHeight, radius, hit);
    EntersSphere(a, d, axis * -halfHeight, radius, hit);
    return hit.t <= 1;
}

bool IsExactShape(const btCollisionObject& o) {
    int type = o.getCollisionShape()->getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// The ray's entry into an object whose shape is one of the three (IsExactShape),
// in the shape's frame; false when it misses.
bool ExactEntry(const btCollisionObject& o, btVector3 from, btVector3 to, LocalHit& hit) {
    const btCollisionShape* shape = o.getCollisionShape();
    int type = shape->getShapeType();
    btTransform inverse = o.getWorldTransform().inverse();
    // The pose only turns and moves, so t in the shape's frame is the same fraction of the world
    // segment.
    btVector3 a = inverse * from, d = inverse * to - a;
    if (type == BOX_SHAPE_PROXYTYPE)
        return EntersBox(a, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), hit);
    if (type == SPHERE_SHAPE_PROXYTYPE) {
        EntersSphere(a, d, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius(), hit);
        return hit.t <= 1;
    }
    auto* capsule = static_cast<const btCapsuleShape*>(shape);
    return EntersCapsule(a, d, capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), hit);
}

// False when the shape is not one of the three: Bullet answers for it then.
bool ExactRay(const btCollisionObject& o, btVector3 from, btVector3 to, std::vector<RawHit>& hits) {
    if (!IsExactShape(o)) return false;
    LocalHit hit;
    if (ExactEntry(o, from, to, hit))
        hits.push_back({&o, -1, hit.t, o.getWorldTransform().getBasis() * hit.normal, from.lerp(to, hit.t)});
    // True means answered, not hit: a miss on an exact shape also returns true, so Bullet does not
    // test it again.
    return true;
}

struct RayHits : btCollisionWorld::RayResultCallback {
    int layerMask;
    bool triggers;
    btVector3 from, to;
    // Mutable because needsCollision is const in Bullet, yet exact hits are added there.
    mutable std::vector<RawHit> hits;
    RayHits(int mask, bool t, btVector3 f, btVector3 e) : layerMask(mask), triggers(t), from(f), to(e) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!Visible(proxy, layerMask, triggers)) return false;
        // Boxes, spheres and capsules are answered here; Bullet goes on with the rest.
        return !ExactRay(*static_cast<const btCollisionObject*>(proxy->m_clientObject), from, to, hits);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({r.m_collisionObject, child, r.m_hitFraction, n, from.lerp(to, r.m_hitFraction)});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // unchanged: every hit is reported
    }
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    int layerMask;
    bool triggers;
    std::vector<RawHit> hits;
    SweepHits(int mask, bool t) : layerMask(mask), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Visible(proxy, layerMask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The point is stored as Bullet gives it, while the normal is turned to world axes if it
        // came in local ones.
        hits.push_back({r.m_hitCollisionObject, child, r.m_hitFraction, n, r.m_hitPointLocal});
        // Leaving the closest fraction alone keeps farther shapes in the search: the nearest hit
        // may belong to a collider that QueryAccepts refuses later.
        return m_closestHitFraction;
    }
};

struct OverlapHits : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    int layerMask;
    bool triggers;
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    OverlapHits(const btCollisionObject* p, int mask, bool t) : probe(p), layerMask(mask), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Visible(proxy, layerMask, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Positive distances are gaps: up to 0.0001 counts as touching.
        if (cp.getDistance() > 1e-4f) return 0;
        // The probe can be on either side; the other object is kept with its own child index.
        if (w0->getCollisionObject() == probe)
            hits.emplace_back(w1->getCollisionObject(), index1);
        else
            hits.emplace_back(w0->getCollisionObject(), index0);
        return 0;
    }
};
}  // namespace

bool PhysicsWorld::Impl::QueryAccepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const {
    // Must agree with SeesTriggers, which filters whole objects earlier: anything dropped there
    // never reaches this test.
    bool seeTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && owner.queriesHitTriggers);
    return LayerMask::Contains(layerMask, c.gameObject->layer) && (seeTriggers || !c.isTrigger);
}

RaycastHit PhysicsWorld::Impl::MakeHit(int slot, Vector3 point, Vector3 normal, float distance) const {
    Collider& c = *colliders[slot]->collider;
    RaycastHit hit;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.point = point;
    hit.normal = Vec3::Normalized(normal);
    hit.distance = distance;
    return hit;
}

namespace {
bool SeesTriggers(const PhysicsWorld& w, QueryTriggerInteraction t) {
    return t == QueryTriggerInteraction::Collide || (t == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}
}  // namespace

// The nearest hit of each collider the query accepts, nearest first (ties by enabling order).
static std::vector<RaycastHit> Resolve(const PhysicsWorld::Impl& s, const std::vector<RawHit>& raw, float length,
                                       int layerMask, QueryTriggerInteraction triggers) {
    // One entry per collider slot, pointing into raw, which must not change until the hits are
    // built.
    std::map<int, const RawHit*> nearest;
    for (const RawHit& h : raw) {
        if (h.fraction <= kStartFraction) continue;
        int slot = s.ColliderSlotOf(h.object, h.child);
        if (slot < 0 || !s.QueryAccepts(*s.colliders[slot]->collider, layerMask, triggers)) continue;
        auto [it, added] = nearest.emplace(slot, &h);
        // emplace keeps the entry already there, so a nearer hit is put in by hand: fractions 0.6
        // then 0.2 end as 0.2.
        if (!added && h.fraction < it->second->fraction) it->second = &h;
    }
    // The map is ordered by slot, so the id goes along to settle equal distances.
    std::vector<std::pair<uint64_t, RaycastHit>> hits;
    for (auto [slot, h] : nearest)
        hits.emplace_back(s.colliders[slot]->id, s.MakeHit(slot, FromBt(h->point), FromBt(h->normal), h->fraction * length));
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit> out;
    for (auto& [id, h] : hits) out.push_back(std::move(h));
    return out;
}

// The first of Resolve's list, without building it: the nearest accepted hit
// (ties by enabling order). Every character's ground probe asks for this.
static bool Nearest(const PhysicsWorld::Impl& s, const std::vector<RawHit>& raw, float length, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* out, QueryHint* met = nullptr) {
    const RawHit* best = nullptr;
    int bestSlot = -1;
    float bestDistance = 0;
    for (const RawHit& h : raw) {
        if (h.fraction <= kStartFraction) continue;
        int slot = s.ColliderSlotOf(h.object, h.child);
        if (slot < 0 || !s.QueryAccepts(*s.colliders[slot]->collider, layerMask, triggers)) continue;
        float distance = h.fraction * length;
        // On equal distances the lower id wins, and a second hit on the same collider changes
        // nothing.
        if (best && (distance > bestDistance ||
                     (distance == bestDistance && s.colliders[slot]->id >= s.colliders[bestSlot]->id)))
            continue;
        best = &h;
        bestSlot = slot;
        bestDistance = distance;
    }
    if (!best) return false;
    if (out) *out = s.MakeHit(bestSlot, FromBt(best->point), FromBt(best->normal), bestDistance);
    // Slot and id together name the collider, since HintMet compares both later. A miss returns
    // earlier and leaves out and met untouched.
    if (met) *met = {bestSlot, s.colliders[bestSlot]->id};
    return true;
}

namespace {
// The cast's end: the direction made unit, the distance made finite. False for no direction.
bool CastLine(Vector3 direction, float maxDistance, Vector3& unit, float& length) {
    unit = Vec3::Normalized(direction);
    // An infinite distance becomes 10000; a zero or negative one stays and makes the cast fail
    // below.
    length = std::min(maxDistance, kMaxQueryDistance);
    return unit != Vec3::zero && length > 0;
}

// Every shape on the ray, unsorted; false when the ray has no direction or length.
bool RayTest(PhysicsWorld& w, PhysicsWorld::Impl& s, Vector3 origin, Vector3 direction, float maxDistance,
             int layerMask, QueryTriggerInteraction triggers, std::vector<RawHit>& hits, float& length) {
    Vector3 unit;
    if (!CastLine(direction, maxDistance, unit, length)) return false;
    // Poses are synced before the cast reads them, and stale ones even with autoSyncTransforms
    // off.
    if (w.autoSyncTransforms || s.posesStale) w.SyncTransforms();
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    RayHits cb(layerMask, SeesTriggers(w, triggers), from, to);
    // During this call exact hits come in through needsCollision and the others through
    // addSingleResult, so the list has no order.
    s.world.rayTest(from, to, cb);
    hits = std::move(cb.hits);
    return true;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RawHit> raw;
    float length;
    if (!RayTest(*this, *impl_, origin, direction, maxDistance, layerMask, triggers, raw, length)) return {};
    return Resolve(*impl_, raw, length, layerMask, triggers);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    std::vector<RawHit> raw;
    float length;
    if (!RayTest(*this, *impl_, origin, direction, maxDistance, layerMask, triggers, raw, length)) return false;
    return Nearest(*impl_, raw, length, layerMask, triggers, hit);
}

// The hinted collider answers alone when the ray enters it: any accepted hit
// makes Raycast true, so the answer is the same as the broadphase search's.
// Only a collider with an object and a shape of its own (not a compound) is
// tried, exactly as the search would have met it.
bool PhysicsWorld::Impl::HintMet(const QueryHint& hint, btVector3 from, btVector3 to, int layerMask,
                                 QueryTriggerInteraction triggers) const {
    // A hint can outlive its collider: the slot may be out of range, empty or reused, and the id
    // tells a new holder from the old.
    if (hint.slot < 0 || hint.slot >= static_cast<int>(colliders.size())) return false;
    const ColliderEntry* e = colliders[hint.slot].get();
    if (!e || e->id != hint.id) return false;
    // The collider's own object comes first; the body's object serves only when the body is not a
    // compound, as it then has a single shape.
    const btCollisionObject* o = e->object.get();
    if (!o && e->body >= 0 && !bodies[e->body]->compound) o = bodies[e->body]->body.get();
    // An object out of the broadphase would not be found by the search, so it must not answer here
    // either.
    if (!o || !o->getBroadphaseHandle() || !IsExactShape(*o)) return false;
    if (!Visible(o->getBroadphaseHandle(), layerMask, SeesTriggers(owner, triggers))) return false;
    LocalHit hit;
    // The tests are those Nearest applies. False only means that the full search must decide, not
    // that the ray is clear.
    return ExactEntry(*o, from, to, hit) && hit.t > kStartFraction && QueryAccepts(*e->collider, layerMask, triggers);
}

bool PhysicsWorld::RaycastAny(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, QueryHint& hint) {
    Vector3 unit;
    float length;
    if (!CastLine(direction, maxDistance, unit, length)) return false;
    if (autoSyncTransforms || impl_->posesStale) SyncTransforms();
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    if (impl_->HintMet(hint, from, to, layerMask, triggers)) return true;
    RayHits cb(layerMask, SeesTriggers(*this, triggers), from, to);
    impl_->world.rayTest(from, to, cb);
    // A hit found by the search becomes the next hint; a miss keeps the old one.
    return Nearest(*impl_, cb.hits, length, layerMask, triggers, nullptr, &hint);
}

namespace {
bool Sweep(PhysicsWorld& w, PhysicsWorld::Impl& s, const btConvexShape& shape, Vector3 origin, Quaternion orientation,
           Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    float length;
    if (!CastLine(direction, maxDistance, unit, length)) return false;
    if (w.autoSyncTransforms || s.posesStale) w.SyncTransforms();
    SweepHits cb(layerMask, SeesTriggers(w, triggers));
    // The same orientation at both ends: the shape slides along the line without turning.
    s.world.convexSweepTest(&shape, ToBt(origin, orientation), ToBt(origin + unit * length, orientation), cb);
    return Nearest(s, cb.hits, length, layerMask, triggers, hit);
}
}  // namespace

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit* hit,
                           Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Negative extents count as positive, and a flat side gets 0.001 so that the box keeps some
    // thickness.
    Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-3f));
    btBoxShape box(ToBt(half));
    // The margin lies within the box, so it must stay below the smallest half extent: for (1,
    // 0.02, 1) it is 0.01 instead of Bullet's usual 0.04.
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return Sweep(*this, *impl_, box, center, glm::normalize(orientation), direction, hit, maxDistance, layerMask, triggers);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 1e-3f));
    return Sweep(*this, *impl_, sphere, origin, Quat::identity, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (autoSyncTransforms || impl_->posesStale) SyncTransforms();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(position, Quat::identity));
    OverlapHits cb(&probe, layerMask, SeesTriggers(*this, triggers));
    impl_->world.contactTest(&probe, cb);
    std::vector<std::pair<uint64_t, Collider*>> found;
    for (auto [object, child] : cb.hits) {
        // In a compound the child index picks the collider, so each is accepted or refused by
        // itself.
        int slot = impl_->ColliderSlotOf(object, child);
        if (slot < 0) continue;
        Collider* c = impl_->colliders[slot]->collider;
        if (!impl_->QueryAccepts(*c, layerMask, triggers)) continue;
        found.emplace_back(impl_->colliders[slot]->id, c);
    }
    // A collider can come up once per contact point. Sorting by id puts repeats side by side, as
    // unique needs, and returns the colliders in enabling order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    for (auto& [id, c] : found) out.push_back(c);
    return out;
}
