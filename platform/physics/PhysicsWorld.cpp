// The physics world: registration of colliders and bodies, and the structure
// (which collider moves with which body) kept in step with the scene.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/internal/ExactContacts.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

namespace {
constexpr float kBoxLookAhead = 0.5f;  // of a moving box's half size
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* a = static_cast<const Participant*>(o0->getUserPointer());
    auto* b = static_cast<const Participant*>(o1->getUserPointer());
    if (!a || !b) return true;  // a query's own shape
    if (a->empty || b->empty) return false;
    if (a->body < 0 && b->body < 0) return false;  // two static colliders
    if (a->body == b->body) return false;          // one body's own parts
    if (!impl->LayersTouch(a->layer, b->layer)) return false;
    // Two solid colliders matter only when one of them is pushed about.
    bool collide = a->trigger || b->trigger || a->dynamic || b->dynamic;
    if (collide && (a->parked || b->parked)) {
        impl->RequestUnpark(*a);
        impl->RequestUnpark(*b);
    }
    return collide;
}

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    filter.impl = this;
    world.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);  // static colliders update their boxes when they move
    broadphase.m_fupdates = 0;  // the tree of what stands is not re-balanced a share at every step
    // A moving box is given room ahead, half its size the way it last moved, so
    // that a walker's or a car's box is moved in the tree (and its pairs looked
    // for) every few steps rather than at nearly every one.
    broadphase.m_prediction = kBoxLookAhead;
    UseExactCapsuleBoxContacts(dispatcher);
    UseExactSphereCapsuleContacts(dispatcher);
    UseExactSphereBoxContacts(dispatcher);
    world.setGravity(ToBt(owner.gravity));
}

PhysicsWorld::Impl::~Impl() {
    for (auto& j : joints) ReleaseJoint(*j);
    for (auto& b : bodies)
        if (b && b->body) world.removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c && c->object) RemoveObject(*c);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the module must not call back into it.
    for (auto& c : impl_->colliders)
        if (c) {
            c->collider->transform().SetObserver(nullptr);
            c->collider->world_ = nullptr;
            c->collider->slot_ = -1;
            c->collider->attached_ = nullptr;
        }
    for (auto& b : impl_->bodies)
        if (b) {
            b->rb->world_ = nullptr;
            b->rb->slot_ = -1;
        }
    for (auto& j : impl_->joints) j->joint->world_ = nullptr;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto set = [&](int a, int b) {
        if (ignore)
            impl_->ignoredLayers[a] |= 1u << b;
        else
            impl_->ignoredLayers[a] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Pairs already found keep going until their objects are re-inserted: do it now.
    while (!impl_->parkedBodies.empty()) impl_->Unpark(impl_->parkedBodies.back().slot);
    for (auto& c : impl_->colliders)
        if (c && c->object) c->layerSeen = -1;
    for (auto& b : impl_->bodies)
        if (b) b->layerSeen = -1;
    impl_->MarkAllDirty();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !impl_->LayersTouch(layer1, layer2);
}

int PhysicsWorld::ColliderCount() const {
    return static_cast<int>(impl_->colliders.size() - impl_->freeColliders.size());
}
int PhysicsWorld::BodyCount() const { return static_cast<int>(impl_->bodies.size() - impl_->freeBodies.size()); }

void PhysicsWorld::Register(Collider& c) {
    if (c.world_) return;
    impl_->AddCollider(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this || c.slot_ < 0) return;
    impl_->RemoveCollider(c.slot_);
}

void PhysicsWorld::Register(Rigidbody& rb) {
    if (rb.world_) return;
    impl_->AddBody(rb);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    if (rb.world_ != this || rb.slot_ < 0) return;
    impl_->RemoveBody(rb.slot_);
}

Vector3 PhysicsWorld::BodyPosition(const Rigidbody& rb) const {
    if (rb.slot_ < 0) return rb.transform().Position();
    return FromBt(impl_->ObjectPoseOf(*impl_->bodies[rb.slot_]).getOrigin());
}

Quaternion PhysicsWorld::BodyRotation(const Rigidbody& rb) const {
    if (rb.slot_ < 0) return rb.transform().Rotation();
    return FromBt(impl_->ObjectPoseOf(*impl_->bodies[rb.slot_]).getRotation());
}

void PhysicsWorld::BeginFrame() { impl_->posesStale = true; }

void PhysicsWorld::SyncTransforms() {
    impl_->CheckStructure();
    impl_->SyncPoses();
    impl_->posesStale = false;
}

// ---- registration ---------------------------------------------------------------

namespace {
template <class T>
int TakeSlot(std::vector<std::unique_ptr<T>>& slots, std::vector<int>& free) {
    if (!free.empty()) {
        int s = free.back();
        free.pop_back();
        slots[s] = std::make_unique<T>();
        return s;
    }
    slots.push_back(std::make_unique<T>());
    return static_cast<int>(slots.size()) - 1;
}
}  // namespace

int PhysicsWorld::Impl::AddCollider(Collider& c) {
    int slot = TakeSlot(colliders, freeColliders);
    ColliderEntry& e = *colliders[slot];
    e.collider = &c;
    e.id = nextId++;
    e.parentSeen = c.transform().Parent();
    e.layerSeen = c.gameObject->layer;
    c.world_ = &owner;
    c.slot_ = slot;
    Watch(slot);
    Attach(slot);
    // Fields set just after adding it (size, trigger, layer) are read at the next sync.
    MarkDirty(slot);
    return slot;
}

void PhysicsWorld::Impl::RemoveCollider(int slot) {
    ColliderEntry& e = *colliders[slot];
    EndContactsOf(e.id);
    Detach(slot);
    Unwatch(slot);
    e.collider->world_ = nullptr;
    e.collider->slot_ = -1;
    colliders[slot].reset();
    freeColliders.push_back(slot);
}

// A static collider's object goes into the broadphase only, outside Bullet's
// list of objects: Bullet walks that list every step (bounding boxes, islands,
// kinematic states), and a static collider has nothing to do there. Queries
// and contacts find it through the broadphase all the same.
void PhysicsWorld::Impl::InsertObject(ColliderEntry& e) {
    btCollisionObject& o = *e.object;
    e.outsideList = e.body < 0;
    if (!e.outsideList) {
        world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        return;
    }
    btVector3 low, high;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), low, high);
    o.setBroadphaseHandle(broadphase.createProxy(low, high, o.getCollisionShape()->getShapeType(), &o,
                                                 btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
                                                 &dispatcher));
    world.updateSingleAabb(&o);
}

void PhysicsWorld::Impl::RemoveObject(ColliderEntry& e) {
    btCollisionObject& o = *e.object;
    if (!e.outsideList) {
        world.removeCollisionObject(&o);
        return;
    }
    if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) {
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        broadphase.destroyProxy(proxy, &dispatcher);
        o.setBroadphaseHandle(nullptr);
    }
}

// The colliders of one transform are a list through their entries, in the
// order they were switched on; the transform's observer key is its first slot.
void PhysicsWorld::Impl::Watch(int slot) {
    Transform& t = colliders[slot]->collider->transform();
    colliders[slot]->nextOnTransform = -1;
    if (t.Observer() != this) {
        t.SetObserver(this, slot);
        return;
    }
    int last = t.ObserverKey();
    while (colliders[last]->nextOnTransform >= 0) last = colliders[last]->nextOnTransform;
    colliders[last]->nextOnTransform = slot;
}

// The transform stays watched while another collider of it is here.
void PhysicsWorld::Impl::Unwatch(int slot) {
    ColliderEntry& e = *colliders[slot];
    Transform& t = e.collider->transform();
    if (t.Observer() != this) return;
    int head = t.ObserverKey();
    if (head == slot) {
        if (e.nextOnTransform >= 0)
            t.SetObserver(this, e.nextOnTransform);
        else
            t.SetObserver(nullptr);
    } else {
        for (int s = head; s >= 0; s = colliders[s]->nextOnTransform)
            if (colliders[s]->nextOnTransform == slot) {
                colliders[s]->nextOnTransform = e.nextOnTransform;
                break;
            }
    }
    e.nextOnTransform = -1;
}

void PhysicsWorld::Impl::TransformChanged(Transform& changed) {
    for (int s = changed.ObserverKey(); s >= 0; s = colliders[s]->nextOnTransform) MarkDirty(s);
}

void PhysicsWorld::Impl::MarkDirty(int slot) {
    ColliderEntry& e = *colliders[slot];
    if (e.dirty) return;
    e.dirty = true;
    dirty.emplace_back(slot, e.id);
}

void PhysicsWorld::Impl::MarkAllDirty() {
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]) MarkDirty(static_cast<int>(i));
}

Rigidbody* PhysicsWorld::Impl::FindBodyFor(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->Parent())
        for (auto& comp : t->gameObject->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == &owner && rb->slot_ >= 0)
                return rb;
    return nullptr;
}

void PhysicsWorld::Impl::Attach(int slot) {
    ColliderEntry& e = *colliders[slot];
    Collider& c = *e.collider;
    Rigidbody* rb = FindBodyFor(c);
    if (rb) Unpark(rb->slot_);
    e.body = rb ? rb->slot_ : -1;
    c.attached_ = rb;
    e.receivers = {};
    e.key = KeyOf(c);
    e.shape = MakeShape(e);
    bool inCompound = rb && !c.isTrigger && e.key.kind != static_cast<int>(Collider::ShapeKind::Mesh);
    if (inCompound) {
        bodies[e.body]->colliders.push_back(slot);
        RefreshParticipant(slot);
        RebuildBody(e.body);
        return;
    }
    e.child = -1;
    if (rb) bodies[e.body]->ownObjects++;
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    int flags = rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setFriction(c.friction);
    e.object->setRestitution(c.bounciness);
    e.placed = WorldPoseOf(e);
    e.object->setWorldTransform(e.placed);
    RefreshParticipant(slot);
    e.object->setUserPointer(&e.participant);
    e.object->setUserIndex(slot);
    InsertObject(e);
    // A collider on a body follows it and always looks for contacts; a static
    // one rests until it is moved.
    e.object->forceActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.awakeThisStep = false;
    world.updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::Detach(int slot) {
    ColliderEntry& e = *colliders[slot];
    if (e.body >= 0) Unpark(e.body);
    if (e.object) {
        RemoveObject(e);
        e.object.reset();
        if (e.body >= 0) bodies[e.body]->ownObjects--;
    } else if (e.body >= 0) {
        auto& list = bodies[e.body]->colliders;
        list.erase(std::remove(list.begin(), list.end(), slot), list.end());
        int body = e.body;
        e.body = -1;
        RebuildBody(body);  // before the shape goes: the compound holds it
    }
    e.body = -1;
    e.child = -1;
    e.collider->attached_ = nullptr;
    e.shape.reset();
    e.meshArray.reset();
}

void PhysicsWorld::Impl::RefreshParticipant(int slot) {
    ColliderEntry& e = *colliders[slot];
    e.participant.body = e.body;
    e.participant.dynamic = e.body >= 0 && !bodies[e.body]->rb->isKinematic;
    e.participant.trigger = e.collider->isTrigger;
    e.participant.layer = e.collider->gameObject->layer;
    e.participant.empty = false;
}

int PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
    int slot = TakeSlot(bodies, freeBodies);
    BodyEntry& b = *bodies[slot];
    b.rb = &rb;
    b.id = nextId++;
    rb.world_ = &owner;
    rb.slot_ = slot;
    parked.resize(bodies.size());
    parked[slot] = 0;
    for (const Transform* t = rb.transform().Parent(); t; t = t->Parent()) {
        ++b.depth;
        for (auto& comp : t->gameObject->Components())
            if (auto* above = dynamic_cast<Rigidbody*>(comp.get()); above && above->world_ == &owner) b.nested = true;
    }
    for (Rigidbody* below : rb.gameObject->GetComponentsInChildren<Rigidbody>(true))
        if (below != &rb && below->world_ == &owner && below->slot_ >= 0) bodies[below->slot_]->nested = true;
    RebuildBody(slot);
    // Colliders below it that were static or on a body higher up now move with it.
    for (Collider* c : rb.gameObject->GetComponentsInChildren<Collider>(true)) {
        if (c->world_ != &owner || c->slot_ < 0) continue;
        if (FindBodyFor(*c) == c->attached_.get()) continue;
        int cs = c->slot_;
        EndContactsOf(colliders[cs]->id);
        Detach(cs);
        Attach(cs);
    }
    return slot;
}

void PhysicsWorld::Impl::RemoveBody(int slot) {
    Unpark(slot);
    BodyEntry& b = *bodies[slot];
    ReleaseJointsOf(b.body.get());
    if (b.body) world.removeRigidBody(b.body.get());
    b.rb->world_ = nullptr;
    b.rb->slot_ = -1;
    std::vector<int> moving;
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i] && colliders[i]->body == slot) moving.push_back(static_cast<int>(i));
    // Take them out of the body first so that it is not rebuilt for each.
    for (int cs : moving) {
        ColliderEntry& e = *colliders[cs];
        EndContactsOf(e.id);
        if (e.object) RemoveObject(e);
        e.object.reset();
        e.body = -1;
        e.child = -1;
    }
    b.body.reset();
    b.compound.reset();
    for (int cs : moving) {
        colliders[cs]->shape.reset();
        colliders[cs]->meshArray.reset();
        colliders[cs]->collider->attached_ = nullptr;
        Attach(cs);
    }
    bodies[slot].reset();
    freeBodies.push_back(slot);
}

void PhysicsWorld::Impl::RebuildBody(int slot) {
    Unpark(slot);
    BodyEntry& b = *bodies[slot];
    Rigidbody& rb = *b.rb;
    // Between steps the component's velocities are the body's (or newer, set by hand).
    btVector3 velocity = ToBt(rb.velocity), spin = ToBt(rb.angularVelocity);
    if (b.body) world.removeRigidBody(b.body.get());
    std::sort(b.colliders.begin(), b.colliders.end(),
              [&](int x, int y) { return colliders[x]->id < colliders[y]->id; });
    btTransform pose = ToBt(rb.transform().Position(), rb.transform().Rotation());
    btTransform inverse = pose.inverse();
    for (size_t i = 0; i < b.colliders.size(); ++i) {
        ColliderEntry& e = *colliders[b.colliders[i]];
        e.child = static_cast<int>(i);
        e.childLocal = inverse * WorldPoseOf(e);
    }
    // One collider on a body that cannot turn: its shape as it is, with no
    // compound around it (the turning point and inertia do not matter then).
    bool single = WantsSingleShape(b);
    std::unique_ptr<btCompoundShape> compound;
    b.offset = btTransform::getIdentity();
    btCollisionShape* shape;
    if (b.colliders.empty()) {
        if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.5f);
        shape = b.placeholder.get();
    } else if (single) {
        ColliderEntry& e = *colliders[b.colliders[0]];
        b.offset = e.childLocal;
        shape = e.shape.get();
    } else {
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.colliders.size()));
        for (int cs : b.colliders) compound->addChildShape(colliders[cs]->childLocal, colliders[cs]->shape.get());
        shape = compound.get();
    }
    b.singleSeen = single;
    pose = pose * b.offset;

    float mass = std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass, inertia);
    if (!b.body) b.body = std::make_unique<InBlocks<btRigidBody>>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    b.body->setCollisionShape(shape);
    b.compound = std::move(compound);  // the old compound goes only now that the body no longer uses it
    int flags = btCollisionObject::CF_DYNAMIC_OBJECT;
    if (rb.isKinematic) {
        b.body->setMassProps(0, btVector3(0, 0, 0));
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        b.body->setMassProps(mass, inertia);
    }
    b.body->setCollisionFlags(flags);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setGravity(rb.useGravity && !rb.isKinematic ? ToBt(owner.gravity) : btVector3(0, 0, 0));
    b.body->setDamping(0, 0);
    b.body->setSleepingThresholds(0.1f, 0.1f);
    if (!b.colliders.empty()) {
        Collider& first = *colliders[b.colliders[0]]->collider;
        b.body->setFriction(first.friction);
        b.body->setRestitution(first.bounciness);
    }
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->updateInertiaTensor();
    b.participant = {slot, !rb.isKinematic, false, b.colliders.empty(), rb.gameObject->layer};
    b.body->setUserPointer(&b.participant);
    b.body->setUserIndex(-1 - slot);
    b.body->setUserIndex2(b.colliders.size() == 1 ? b.colliders[0] : -1);
    world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (rb.isKinematic) {
        b.body->forceActivationState(DISABLE_DEACTIVATION);
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.body->forceActivationState(ACTIVE_TAG);
        b.body->setLinearVelocity(velocity);
        b.body->setAngularVelocity(spin);
    }
    b.body->setDeactivationTime(0);
    b.kinematicSeen = rb.isKinematic;
    b.massSeen = rb.mass;
    b.versionSeen = rb.transform().Version();
    b.layerSeen = rb.gameObject->layer;
    b.writtenPosition = rb.transform().Position();
    b.writtenRotation = rb.transform().Rotation();
    b.writtenVelocity = rb.velocity;
    b.writtenAngularVelocity = rb.angularVelocity;
    b.rebuild = false;
    // The colliders that follow it see whether it is pushed about.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i] && colliders[i]->body == slot) RefreshParticipant(static_cast<int>(i));
}

void PhysicsWorld::Impl::EndContactsOf(uint64_t id) {
    // The side switched off hears nothing; the other hears Exit if it heard Enter.
    auto end = [&](LivePair ended) {
        if (ended.idA == id) ended.announcedA = false;
        if (ended.idB == id) ended.announcedB = false;
        if (ended.announcedA || ended.announcedB) endedPairs.push_back(std::move(ended));
    };
    auto kept = std::stable_partition(live.begin(), live.end(),
                                      [&](const LivePair& p) { return p.idA != id && p.idB != id; });
    if (kept != live.end()) {
        for (auto it = kept; it != live.end(); ++it) end(std::move(*it));
        live.erase(kept, live.end());
        ++liveEdits;
    }
    for (auto it = frozen.begin(); it != frozen.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        end(it->second);
        it = frozen.erase(it);
    }
}

bool PhysicsWorld::Impl::WantsSingleShape(const BodyEntry& b) {
    return b.colliders.size() == 1 &&
           (b.rb->constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

btTransform PhysicsWorld::Impl::ObjectPoseOf(const BodyEntry& b) const {
    return b.body->getWorldTransform() * b.offset.inverse();
}

// A collider's own object carries its slot; a body's object carries -1 - its
// slot, and the compound child index names the collider. A body of one
// collider carries that collider's slot as well, so its record is not read.
int PhysicsWorld::Impl::ColliderSlotOf(const btCollisionObject* object, int childIndex) const {
    if (!object->getUserPointer()) return -1;  // a query's own shape
    int index = object->getUserIndex();
    if (index >= 0) return index;
    if (int only = object->getUserIndex2(); only >= 0) return only;
    const auto& list = bodies[-1 - index]->colliders;
    if (childIndex < 0 || childIndex >= static_cast<int>(list.size())) return list.size() == 1 ? list[0] : -1;
    return list[childIndex];
}
