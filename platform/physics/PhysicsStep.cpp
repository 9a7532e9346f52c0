// One physics step: the scene's changes go to Bullet, Bullet steps, the
// results come back to the objects and bodies, and the contacts go out.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

namespace {
constexpr float kPoseEpsilon = 1e-5f;

bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPoseEpsilon * kPoseEpsilon) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::abs(std::abs(qa.dot(qb)) - 1.0f) < kPoseEpsilon;
}

bool SamePose(Vector3 p, Quaternion q, Vector3 p2, Quaternion q2) {
    return SamePose(ToBt(p, q), ToBt(p2, q2));
}

btVector3 Factors(int constraints, int firstBit) {
    return btVector3((constraints & (firstBit << 0)) ? 0.0f : 1.0f, (constraints & (firstBit << 1)) ? 0.0f : 1.0f,
                     (constraints & (firstBit << 2)) ? 0.0f : 1.0f);
}
}  // namespace

void PhysicsWorld::Simulate(float step) {
    Impl& s = *impl_;
    s.world.setGravity(ToBt(gravity));
    s.CheckStructure();
    s.SyncPoses();
    s.ApplyBodyState(step);
    s.SyncJoints();
    s.BalanceStandingTree();
    s.world.stepSimulation(step, 0);
    s.WriteBack();
    s.Deliver(s.GatherContacts());
}

// Bullet puts what stands in the broadphase's second tree one box at a time
// and (m_fupdates = 0) never re-balances it. Once a scene's colliders have
// settled there, the tree is built again from the top, so that every ray and
// every moving box walks a balanced tree; again when its size has changed by
// an eighth since.
void PhysicsWorld::Impl::BalanceStandingTree() {
    btDbvt& standing = broadphase.m_sets[1];
    int leaves = standing.m_leaves;
    if (leaves < 64 || std::abs(leaves - balancedLeaves) * 8 < balancedLeaves) return;
    standing.optimizeTopDown();
    balancedLeaves = leaves;
}

// Changes made by hand since the last step that alter what touches what:
// a collider moved to another parent, a layer, a shape, a body's kind or mass.
// Bodies are looked at every step; a collider when its transform (or a
// parent's) has changed, so what stands costs nothing.
void PhysicsWorld::Impl::CheckStructure() {
    UnparkRequested();
    UnparkChanged();
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i] || parked[i]) continue;
        BodyEntry& b = *bodies[i];
        if (b.rb->isKinematic != b.kinematicSeen || b.rb->mass != b.massSeen || b.rebuild ||
            WantsSingleShape(b) != b.singleSeen) {
            RebuildBody(static_cast<int>(i));
        } else if (b.rb->gameObject->layer != b.layerSeen) {
            b.layerSeen = b.rb->gameObject->layer;
            b.participant.layer = b.layerSeen;
            // Re-inserting drops the pairs found under the old layer.
            world.removeRigidBody(b.body.get());
            world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
    }
    // The list may grow while it is checked (a rebuild moves transforms): take it whole.
    std::vector<std::pair<int, uint64_t>> taken;
    taken.swap(dirty);
    syncing.clear();
    for (auto [slot, id] : taken) {
        if (!colliders[slot] || colliders[slot]->id != id || !colliders[slot]->dirty) continue;
        ColliderEntry& e = *colliders[slot];
        e.dirty = false;
        e.collider->transform().Acknowledge();
        if (e.body >= 0) Unpark(e.body);  // moved by hand
        syncing.emplace_back(slot, id);
        CheckCollider(slot);
    }
}

void PhysicsWorld::Impl::CheckCollider(int slot) {
    ColliderEntry& e = *colliders[slot];
    Collider& c = *e.collider;
    ShapeKey key = KeyOf(c);
    bool reparented = c.transform().Parent() != e.parentSeen;
    if (reparented) e.parentSeen = c.transform().Parent();
    if (key.trigger != e.key.trigger || (reparented && FindBodyFor(c) != c.attached_.get())) {
        // It now plays another part: its contacts end, as when switched off and on.
        EndContactsOf(e.id);
        Detach(slot);
        Attach(slot);
        return;
    }
    if (!(key == e.key)) {
        if (e.object) {
            RemoveObject(e);
            e.key = key;
            auto old = std::move(e.shape);
            e.shape = MakeShape(e);
            e.object->setCollisionShape(e.shape.get());
            e.placed = WorldPoseOf(e);
            e.object->setWorldTransform(e.placed);
            InsertObject(e);
        } else {
            e.key = key;
            auto old = std::move(e.shape);
            e.shape = MakeShape(e);
            RebuildBody(e.body);
        }
    }
    if (c.gameObject->layer != e.layerSeen) {
        e.layerSeen = c.gameObject->layer;
        RefreshParticipant(slot);
        if (e.object) {
            RemoveObject(e);
            InsertObject(e);
        }
    }
    if (e.object) {
        e.object->setFriction(c.friction);
        e.object->setRestitution(c.bounciness);
    }
}

// Poses from the transforms: bodies moved by hand are placed, kinematic bodies
// and static colliders follow their objects. Only transforms that changed
// since the last sync are read.
void PhysicsWorld::Impl::SyncPoses() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i] || parked[i]) continue;
        BodyEntry& b = *bodies[i];
        Rigidbody& rb = *b.rb;
        uint64_t version = rb.transform().Version();
        if (version == b.versionSeen) continue;
        b.versionSeen = version;
        Vector3 p = rb.transform().Position();
        Quaternion q = rb.transform().Rotation();
        if (rb.isKinematic) {
            btTransform target = ToBt(p, q);
            if (!SamePose(target, ObjectPoseOf(b))) {
                b.body->setWorldTransform(target * b.offset);
                world.updateSingleAabb(b.body.get());
            }
        } else if (!SamePose(p, q, b.writtenPosition, b.writtenRotation)) {
            btTransform pose = ToBt(p, q) * b.offset;
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
            world.updateSingleAabb(b.body.get());
            b.writtenPosition = p;
            b.writtenRotation = q;
        }
    }
    for (auto [slot, id] : syncing)
        if (colliders[slot] && colliders[slot]->id == id) SyncColliderPose(slot);
    syncing.clear();
}

void PhysicsWorld::Impl::SyncColliderPose(int slot) {
    ColliderEntry& e = *colliders[slot];
    if (e.object) {
        btTransform pose = WorldPoseOf(e);
        if (SamePose(pose, e.placed)) return;
        e.placed = pose;
        e.object->setWorldTransform(pose);
        world.updateSingleAabb(e.object.get());
        if (e.body < 0) {
            // A static collider that moved looks for contacts in the coming step.
            e.object->forceActivationState(ACTIVE_TAG);
            if (!e.awakeThisStep) awake.emplace_back(slot, e.id);
            e.awakeThisStep = true;
        }
        return;
    }
    if (e.body < 0) return;
    // A collider moved within its body (an animated part).
    BodyEntry& b = *bodies[e.body];
    btTransform objectPose = ObjectPoseOf(b);
    btTransform local = objectPose.inverse() * WorldPoseOf(e);
    if (SamePose(local, e.childLocal)) return;
    e.childLocal = local;
    if (b.compound) {
        b.compound->updateChildTransform(e.child, local, true);
    } else {
        b.offset = local;
        b.body->setWorldTransform(objectPose * local);
        b.body->setInterpolationWorldTransform(objectPose * local);
    }
    world.updateSingleAabb(b.body.get());
}

// Fields, velocities set by hand, forces, drag and sleep requests.
void PhysicsWorld::Impl::ApplyBodyState(float step) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i] || parked[i]) continue;
        BodyEntry& b = *bodies[i];
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        if (rb.hasMove_ || rb.hasMoveRotation_) {
            btTransform target = ToBt(rb.movePosition_, rb.moveRotation_) * b.offset;
            body.setWorldTransform(target);
            if (!rb.isKinematic) {
                body.setInterpolationWorldTransform(target);
                body.activate(true);
            }
            world.updateSingleAabb(&body);
        }
        if (rb.isKinematic) {
            rb.force_ = rb.torque_ = rb.angularAcceleration_ = Vec3::zero;
            rb.velocityChange_ = rb.torqueImpulse_ = rb.angularVelocityChange_ = Vec3::zero;
            btTransform toObject = b.offset.inverse();
            btTransform now = body.getWorldTransform() * toObject;
            btTransform before = body.getInterpolationWorldTransform() * toObject;
            b.stepVelocity = FromBt(now.getOrigin() - before.getOrigin()) / step;
            continue;
        }
        body.setGravity(rb.useGravity ? ToBt(owner.gravity) : btVector3(0, 0, 0));
        btVector3 linearFactor = Factors(rb.constraints, RigidbodyConstraints::FreezePositionX);
        btVector3 angularFactor = Factors(rb.constraints, RigidbodyConstraints::FreezeRotationX);
        body.setLinearFactor(linearFactor);
        body.setAngularFactor(angularFactor);
        // A body that cannot turn has no spin to keep: no gyroscopic term to work out.
        int flags = body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        if (angularFactor.isZero()) flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        body.setFlags(flags);

        btVector3 v = body.getLinearVelocity(), w = body.getAngularVelocity();
        bool wake = false;
        if (rb.velocity != b.writtenVelocity) v = ToBt(rb.velocity), wake = true;
        if (rb.angularVelocity != b.writtenAngularVelocity) w = ToBt(rb.angularVelocity), wake = true;
        if (rb.velocityChange_ != Vec3::zero) v += ToBt(rb.velocityChange_), wake = true;
        if (rb.angularVelocityChange_ != Vec3::zero) w += ToBt(rb.angularVelocityChange_), wake = true;
        if (rb.torqueImpulse_ != Vec3::zero) w += body.getInvInertiaTensorWorld() * ToBt(rb.torqueImpulse_), wake = true;
        btVector3 angularAcceleration = ToBt(rb.angularAcceleration_);
        if (!angularAcceleration.isZero()) w += angularAcceleration * step, wake = true;
        // Drag as the game's designers tuned it: v / (1 + drag * step) each step.
        v /= 1.0f + std::max(rb.drag, 0.0f) * step;
        w /= 1.0f + std::max(rb.angularDrag, 0.0f) * step;
        body.setLinearVelocity(v * linearFactor);
        body.setAngularVelocity(w * angularFactor);
        if (rb.force_ != Vec3::zero) body.applyCentralForce(ToBt(rb.force_)), wake = true;
        if (rb.torque_ != Vec3::zero) body.applyTorque(ToBt(rb.torque_)), wake = true;
        rb.force_ = rb.torque_ = rb.angularAcceleration_ = Vec3::zero;
        rb.velocityChange_ = rb.torqueImpulse_ = rb.angularVelocityChange_ = Vec3::zero;

        if (rb.sleepRequest_ == 1) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
            body.forceActivationState(ISLAND_SLEEPING);
        } else if (rb.sleepRequest_ == 2 || wake) {
            body.activate(true);
        }
        rb.sleepRequest_ = 0;
        b.stepVelocity = FromBt(body.getLinearVelocity());
        if (b.frozenContacts && body.isActive()) ThawContactsOf(static_cast<int>(i));
    }
}

// Dynamic bodies' poses and velocities back to their objects and components;
// bodies below another body's object last, the higher ones first.
void PhysicsWorld::Impl::WriteBack() {
    nestedMoves.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i] || parked[i]) continue;
        if (bodies[i]->nested) {
            nestedMoves.emplace_back(bodies[i]->depth, static_cast<int>(i));
            continue;
        }
        WriteBody(*bodies[i]);
        CountRest(static_cast<int>(i));
    }
    std::sort(nestedMoves.begin(), nestedMoves.end());
    for (auto [depth, slot] : nestedMoves) {
        WriteBody(*bodies[slot]);
        CountRest(slot);
    }
    ParkCandidates();
    WakeStatics();
}

void PhysicsWorld::Impl::WriteBody(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    bool moved = rb.hasMove_ || rb.hasMoveRotation_;
    rb.hasMove_ = rb.hasMoveRotation_ = false;
    if (rb.isKinematic) {
        if (moved) {
            btTransform pose = ObjectPoseOf(b);
            rb.transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            b.versionSeen = rb.transform().Version();
        }
        rb.sleeping_ = false;
        return;
    }
    rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
    btVector3 w = body.getAngularVelocity();
    if (w.length() > rb.maxAngularVelocity && rb.maxAngularVelocity >= 0) {
        w *= rb.maxAngularVelocity / w.length();
        body.setAngularVelocity(w);
    }
    if (moved || body.isActive()) {
        btTransform pose = ObjectPoseOf(b);
        // The colliders of its shape move with it: this write is no change for them.
        standing.clear();
        for (int cs : b.colliders)
            if (!colliders[cs]->dirty) standing.push_back(cs);
        rb.transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        for (int cs : standing) {
            colliders[cs]->dirty = false;
            colliders[cs]->collider->transform().Acknowledge();
        }
        b.writtenPosition = rb.transform().Position();
        b.writtenRotation = rb.transform().Rotation();
        b.versionSeen = rb.transform().Version();
    }
    rb.velocity = FromBt(body.getLinearVelocity());
    rb.angularVelocity = FromBt(w);
    b.writtenVelocity = rb.velocity;
    b.writtenAngularVelocity = rb.angularVelocity;
}

// Static colliders woken for one step by a move rest again.
void PhysicsWorld::Impl::WakeStatics() {
    for (auto [slot, id] : awake) {
        if (!colliders[slot] || colliders[slot]->id != id) continue;
        ColliderEntry& e = *colliders[slot];
        e.awakeThisStep = false;
        if (e.object) e.object->forceActivationState(ISLAND_SLEEPING);
    }
    awake.clear();
}
