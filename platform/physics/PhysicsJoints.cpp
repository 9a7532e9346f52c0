// Joints between bodies: Bullet cone-twist constraints, made when both bodies
// are in the world and made again whenever either body's Bullet body changes.
#include "platform/engine/GameObject.h"
#include "platform/physics/Joint.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

void PhysicsWorld::Register(CharacterJoint& joint) {
    if (joint.world_) return;
    joint.world_ = this;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = &joint;
    // No constraint is made yet: SyncJoints makes it once it finds a Bullet body for both ends.
    impl_->joints.push_back(std::move(entry));
}

void PhysicsWorld::Unregister(CharacterJoint& joint) {
    if (joint.world_ != this) return;
    joint.world_ = nullptr;
    auto& list = impl_->joints;
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->joint == &joint) {
            impl_->ReleaseJoint(**it);
            list.erase(it);
            return;
        }
}

void PhysicsWorld::Impl::ReleaseJoint(JointEntry& e) {
    // Bullet's world keeps a bare pointer, so the constraint is taken out before reset frees it.
    if (e.constraint) world.removeConstraint(e.constraint.get());
    e.constraint.reset();
    e.a = e.b = nullptr;
}

void PhysicsWorld::Impl::ReleaseJointsOf(const btRigidBody* body) {
    for (auto& e : joints)
        if (e->a == body || e->b == body) ReleaseJoint(*e);
}

void PhysicsWorld::Impl::SyncJoints() {
    for (auto& ep : joints) {
        JointEntry& e = *ep;
        CharacterJoint& joint = *e.joint;
        auto* own = joint.gameObject->GetComponent<Rigidbody>();
        // A slot counts only if it belongs to this world; another world's slot would index the
        // wrong body here.
        btRigidBody* a = own && own->slot_ >= 0 && own->world_ == &owner ? bodies[own->slot_]->body.get() : nullptr;
        Rigidbody* other = joint.connectedBody.get();
        btRigidBody* b =
            other && other->slot_ >= 0 && other->world_ == &owner ? bodies[other->slot_]->body.get() : nullptr;
        // Anchor, axis and limits are read only while building, so a change to them alone keeps
        // the present constraint.
        if (e.constraint && a == e.a && b == e.b) continue;
        ReleaseJoint(e);
        // Without two different bodies the joint stays unbuilt and is tried again at the next
        // call.
        if (!a || !b || a == b) continue;
        // Parked bodies are out of Bullet's object lists; both come back before they are joined.
        Unpark(own->slot_);
        Unpark(other->slot_);
        // The pivot's frame, its x along the limb: Bullet's twist axis.
        const Transform& t = joint.transform();
        Vector3 limb = Vec3::Magnitude(joint.axis) > 1e-6f ? Vec3::Normalized(joint.axis) : Vector3(0, -1, 0);
        Quaternion frameRotation = t.Rotation() * Quat::FromToRotation({1, 0, 0}, limb);
        btTransform pivot = ToBt(t.TransformPoint(joint.anchor), frameRotation);
        // One world pivot in each body's frame: the pose at this moment becomes the joint's rest
        // pose, with no swing or twist.
        btTransform inA = a->getWorldTransform().inverse() * pivot;
        btTransform inB = b->getWorldTransform().inverse() * pivot;
        auto constraint = std::make_unique<btConeTwistConstraint>(*a, *b, inA, inB);
        const float swing = Mathf::Deg2Rad * std::max(joint.swingLimit, 0.0f);
        // Limits go in as radians, negative ones as 0: a swing limit of 90 becomes about 1.571.
        constraint->setLimit(swing, swing, Mathf::Deg2Rad * std::max(joint.twistLimit, 0.0f));
        world.addConstraint(constraint.get(), true);  // the two bodies pass through each other
        a->activate(true);
        b->activate(true);
        e.a = a;
        e.b = b;
        e.constraint = std::move(constraint);
    }
}
