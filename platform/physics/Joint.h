// A joint that hangs a body from another, as a ragdoll's limbs hang from its
// trunk: the two bodies keep the pivot in common, the body may swing off its
// axis by up to swingLimit degrees and twist about it by up to twistLimit, and
// the two bodies never collide with each other.
//
// The rest pose is the pose of the two bodies when the joint takes hold: the
// next physics step after it is switched on, or after either body is switched
// on or rebuilt (made kinematic, given a collider). Both bodies need to be
// switched on; a joint missing either holds nothing until they are.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class PhysicsWorld;
class Rigidbody;

class CharacterJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;  // the body it hangs from
    Vector3 anchor{0};             // the pivot, in its own object's space
    Vector3 axis{0, -1, 0};        // its own limb's direction from the pivot, in its object's space
    float swingLimit = 40;         // degrees
    float twistLimit = 20;         // degrees

    static void Publish(Publisher<CharacterJoint>&);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while registered
};
