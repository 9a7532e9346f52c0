// Moves a character on a physics capsule: walks and runs where its input
// points, jumps when grounded, turns toward the way it moves or toward a body
// target, and lets a melee move drive it forward.
//
// Needs a Rigidbody and a CapsuleCollider on its object; the object's origin
// is the character's feet. Steering (moveInput, runInput, Jump) is written by
// ThirdPersonInput each frame and taken at the physics steps.
#pragma once
#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"
#include "platform/physics/Physics.h"

class Animator;
class CapsuleCollider;
class Rigidbody;
class WalkingCharacter;

class CharacterMotor : public Component {
public:
    // Set in the scene.
    float walkSpeed = 3.0f;             // m/s at full stick
    float runSpeed = 6.5f;              // m/s at full stick while running
    float jumpSpeed = 6.0f;             // upward m/s at take-off
    float acceleration = 30.0f;         // m/s² toward the wanted ground speed
    float airControl = 0.25f;           // share of the acceleration left while airborne
    float turnSpeed = 540.0f;           // degrees a second toward the way it moves
    float groundCheckDistance = 0.15f;  // how far below the feet still counts as standing
    int groundLayers = ThirdPersonLayers::World;
    // Our animations carry no root motion, so a melee move that drives the
    // body (the run smash) moves it forward at this speed instead.
    float meleeRootMotionSpeed = 6.5f;

    // Steering, written by the input each frame.
    Vector3 moveInput{0};  // world space, horizontal, length up to 1
    bool runInput = false;

    // Run-time.
    bool isGrounded = false;
    bool isFalling = false;  // airborne and going down
    bool meleeRootMotion = false;
    float speed = 0;  // horizontal m/s after the last physics step
    bool hasBodyTarget = false;
    Vector3 bodyTarget{0};
    float bodyTargetTurnSpeed = 0;
    bool hasAimTarget = false;
    Vector3 aimTarget{0};
    Ref<Rigidbody> body;  // found on the object when created

    // Asks for a jump; the next physics step takes it if the character is grounded.
    void Jump();
    void StartMeleeRootMotion();
    void StopMeleeRootMotion();
    // Turns the body toward `position` by `turnSpeed` × step of the remaining angle each physics step.
    void SetBodyTarget(Vector3 position, float turnSpeed);
    void ResetBodyTarget();
    void SetAimTarget(Vector3 position);
    void ResetAimTarget();
    // The heading (yaw, degrees) of the body.
    float Heading() const;

    static void Publish(Publisher<CharacterMotor>&);

private:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void CheckGround();
    bool ProbeGround();
    void Turn(Vector3 planarVelocity, float step);
    float SpeedFactor() const;

    Ref<CapsuleCollider> capsule_;
    Ref<WalkingCharacter> character_;
    Ref<Animator> animator_;
    bool jumpRequested_ = false;
    bool rising_ = false;  // took off and still going up: the ground below does not count yet
    QueryHint groundHint_;  // the ground the probes met last
};
