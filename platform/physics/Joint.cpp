/*
 * Enters a joint into the physics world when it is switched on and takes it out when it is
 * switched off, with world_ telling whether there is a registration to undo.
 */
#include "platform/physics/Joint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

void CharacterJoint::OnEnable() { gameObject->world().GetModule<PhysicsWorld>().Register(*this); }

void CharacterJoint::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void CharacterJoint::Publish(Publisher<CharacterJoint>& p) {
    p.Field("connectedBody", &CharacterJoint::connectedBody)
        .Field("swingLimit", &CharacterJoint::swingLimit)
        .Field("twistLimit", &CharacterJoint::twistLimit);
}
