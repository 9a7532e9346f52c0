// Bodies long at rest leave Bullet's lists. Bullet walks those lists at every
// step (motion, bounding boxes, islands, activation), as do the step's own
// loops, so a city of sleeping props would cost every frame. A body asleep
// for kParkSteps steps in a row, near nothing but standing colliders, is
// parked: its object stays in the broadphase (queries and new pairs find it),
// its pairs with the standing colliders go, and its contacts freeze (no Stay,
// no Exit). It comes back into the lists, still asleep and with its pairs
// found again, as soon as a new pair meets it or anything about it is changed
// by hand, before the narrowphase or the step's loops look at it; its frozen
// contacts go on once a step starts with it awake, as Bullet finds them again.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

namespace {
constexpr int kParkSteps = 150;  // 3 s asleep at 50 steps a second

const Participant* ParticipantOf(const btBroadphaseProxy* proxy) {
    return static_cast<const Participant*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

bool IsParked(const btCollisionObject* o) {
    auto* p = static_cast<const Participant*>(o->getUserPointer());
    return p && p->parked;
}

// Adds the pairs of one proxy with every leaf its box meets, as the broadphase would.
struct PairsOf : btBroadphaseAabbCallback {
    btBroadphaseProxy* self;
    btOverlappingPairCache* cache;
    PairsOf(btBroadphaseProxy* s, btOverlappingPairCache* c) : self(s), cache(c) {}
    bool process(const btBroadphaseProxy* other) override {
        if (other != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(other));
        return true;
    }
};

BodyFields FieldsOf(const Rigidbody& rb) {
    return {rb.mass,       rb.drag,        rb.angularDrag, rb.maxAngularVelocity, rb.useGravity,
            rb.isKinematic, rb.constraints, rb.velocity,    rb.angularVelocity};
}
}  // namespace

void DynamicsWorld::performDiscreteCollisionDetection() {
    updateAabbs();
    computeOverlappingPairs();
    impl->UnparkRequested();  // met by the pairs just found: back before the narrowphase
    if (btDispatcher* d = getDispatcher())
        d->dispatchAllCollisionPairs(m_broadphasePairCache->getOverlappingPairCache(), getDispatchInfo(), d);
}

// Out of the object list and the list of moving bodies, the others keeping their order.
void DynamicsWorld::TakeOutParked() {
    int kept = 0;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (IsParked(o)) {
            o->setWorldArrayIndex(-1);
            continue;
        }
        o->setWorldArrayIndex(kept);
        m_collisionObjects[kept++] = o;
    }
    m_collisionObjects.resize(kept);
    kept = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (!IsParked(m_nonStaticRigidBodies[i])) m_nonStaticRigidBodies[kept++] = m_nonStaticRigidBodies[i];
    m_nonStaticRigidBodies.resize(kept);
}

void DynamicsWorld::PutBack(btRigidBody& body) {
    body.setWorldArrayIndex(m_collisionObjects.size());
    m_collisionObjects.push_back(&body);
    m_nonStaticRigidBodies.push_back(&body);
    auto* proxy = static_cast<btDbvtProxy*>(body.getBroadphaseHandle());
    PairsOf pairs(proxy, m_broadphasePairCache->getOverlappingPairCache());
    m_broadphasePairCache->aabbTest(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs(), pairs);
}

// After a body's write-back: one more step asleep, or awake again.
void PhysicsWorld::Impl::CountRest(int slot) {
    BodyEntry& b = *bodies[slot];
    if (b.rb->isKinematic || b.body->getActivationState() != ISLAND_SLEEPING) {
        b.asleepSteps = 0;
        return;
    }
    if (++b.asleepSteps < kParkSteps) return;
    b.asleepSteps = 0;  // counted again from here if it cannot go now
    if (Parkable(b)) parkCandidates.push_back(slot);
}

// Only plain bodies: one shape, no objects of their own, no joints, not in another body.
bool PhysicsWorld::Impl::Parkable(const BodyEntry& b) const {
    const Rigidbody& rb = *b.rb;
    if (b.nested || b.ownObjects > 0 || b.colliders.empty() || b.rebuild) return false;
    if (rb.hasMove_ || rb.hasMoveRotation_ || rb.sleepRequest_ != 0) return false;
    return std::none_of(joints.begin(), joints.end(),
                        [&](const auto& j) { return j->a == b.body.get() || j->b == b.body.get(); });
}

void PhysicsWorld::Impl::ParkCandidates() {
    if (parkCandidates.empty()) return;
    std::vector<int> candidates;
    candidates.swap(parkCandidates);
    for (int slot : candidates) bodies[slot]->participant.parked = true;  // until a pair says otherwise
    // A candidate paired with any body (or a body's own collider) stays: something is near it.
    btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    auto candidate = [&](const Participant* p) { return p && p->parked && p->body >= 0 && !parked[p->body]; };
    for (int i = 0; i < pairs.size(); ++i) {
        const Participant* a = ParticipantOf(pairs[i].m_pProxy0);
        const Participant* b = ParticipantOf(pairs[i].m_pProxy1);
        if (!a || !b) continue;
        if (candidate(a) && b->body >= 0) bodies[a->body]->participant.parked = false;
        if (candidate(b) && a->body >= 0) bodies[b->body]->participant.parked = false;
    }
    bool any = false;
    for (int slot : candidates) {
        BodyEntry& b = *bodies[slot];
        if (!b.participant.parked) continue;
        b.parked = true;
        parked[slot] = 1;
        b.parkedAt = static_cast<int>(parkedBodies.size());
        parkedBodies.push_back({slot, b.rb, b.rb->gameObject, b.layerSeen, FieldsOf(*b.rb)});
        any = true;
    }
    if (!any) return;
    // Their pairs (with standing colliders only) go: nothing walks them while they rest.
    std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> gone;
    for (int i = 0; i < pairs.size(); ++i) {
        const Participant* a = ParticipantOf(pairs[i].m_pProxy0);
        const Participant* b = ParticipantOf(pairs[i].m_pProxy1);
        if ((a && a->parked) || (b && b->parked)) gone.emplace_back(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
    }
    for (auto [p0, p1] : gone) cache.removeOverlappingPair(p0, p1, &dispatcher);
    auto stays = std::stable_partition(live.begin(), live.end(), [&](const LivePair& p) { return !OnParkedBody(p); });
    for (auto it = stays; it != live.end(); ++it) {
        for (auto [slot, id] : {std::pair{it->slotA, it->idA}, {it->slotB, it->idB}})
            if (Holds(slot, id) && colliders[slot]->body >= 0) bodies[colliders[slot]->body]->frozenContacts = true;
        frozen.emplace(it->Key(), std::move(*it));
    }
    if (stays != live.end()) {
        live.erase(stays, live.end());
        ++liveEdits;
    }
    world.TakeOutParked();
}

bool PhysicsWorld::Impl::OnParkedBody(const LivePair& pair) const {
    auto parkedSide = [&](int slot, uint64_t id) {
        if (!Holds(slot, id)) return false;
        int body = colliders[slot]->body;
        return body >= 0 && bodies[body]->parked;
    };
    return parkedSide(pair.slotA, pair.idA) || parkedSide(pair.slotB, pair.idB);
}

void PhysicsWorld::Impl::Unpark(int slot) {
    BodyEntry& b = *bodies[slot];
    if (!b.parked) return;
    b.parked = false;
    b.participant.parked = false;
    parked[slot] = 0;
    b.asleepSteps = 0;
    // Out of the list of parked bodies: the last one takes its place.
    parkedBodies[b.parkedAt] = parkedBodies.back();
    bodies[parkedBodies[b.parkedAt].slot]->parkedAt = b.parkedAt;
    parkedBodies.pop_back();
    b.parkedAt = -1;
    world.PutBack(*b.body);
}

void PhysicsWorld::Impl::RequestUnpark(const Participant& p) {
    if (p.parked && p.body >= 0) unparkRequests.push_back(p.body);
}

void PhysicsWorld::Impl::UnparkRequested() {
    std::vector<int> requests;
    requests.swap(unparkRequests);
    for (int slot : requests)
        if (slot < static_cast<int>(bodies.size()) && bodies[slot]) Unpark(slot);
}

// A parked body is looked at once a step, from its entry in the list alone:
// anything set by hand since it was parked brings it back.
void PhysicsWorld::Impl::UnparkChanged() {
    for (size_t i = parkedBodies.size(); i-- > 0;) {
        const ParkedBody& p = parkedBodies[i];
        const Rigidbody& rb = *p.rb;
        if (rb.hasMove_ || rb.hasMoveRotation_ || rb.sleepRequest_ != 0 || p.object->layer != p.layer ||
            !(FieldsOf(rb) == p.fields))
            Unpark(p.slot);
    }
}

// Its contacts frozen at parking come back to the live ones: this step's
// narrowphase sees the body awake and finds them again if they still touch.
void PhysicsWorld::Impl::ThawContactsOf(int slot) {
    bodies[slot]->frozenContacts = false;
    auto onBody = [&](int colliderSlot, uint64_t id) {
        return Holds(colliderSlot, id) && colliders[colliderSlot]->body == slot;
    };
    for (auto it = frozen.begin(); it != frozen.end();) {
        if (onBody(it->second.slotA, it->second.idA) || onBody(it->second.slotB, it->second.idB)) {
            InsertLive(std::move(it->second));
            it = frozen.erase(it);
        } else {
            ++it;
        }
    }
}
