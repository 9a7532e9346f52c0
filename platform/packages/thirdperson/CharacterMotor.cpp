#include "platform/packages/thirdperson/CharacterMotor.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kSkin = 0.05f;          // the ground probes start this far above the feet
constexpr float kRimShare = 0.9f;       // the rim probes stand this share of the radius out
constexpr float kMinSteerSpeed = 0.1f;  // slower than this the body keeps its heading

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

void CharacterMotor::Publish(Publisher<CharacterMotor>& p) {
    p.Op("Jump", &CharacterMotor::Jump)
        .Op("StartMeleeRootMotion", &CharacterMotor::StartMeleeRootMotion)
        .Op("StopMeleeRootMotion", &CharacterMotor::StopMeleeRootMotion)
        .Op("ResetBodyTarget", &CharacterMotor::ResetBodyTarget)
        .Op("ResetAimTarget", &CharacterMotor::ResetAimTarget)
        .Field("walkSpeed", &CharacterMotor::walkSpeed)
        .Field("runSpeed", &CharacterMotor::runSpeed)
        .Field("jumpSpeed", &CharacterMotor::jumpSpeed)
        .Field("isGrounded", &CharacterMotor::isGrounded)
        .Field("isFalling", &CharacterMotor::isFalling)
        .Field("speed", &CharacterMotor::speed)
        .Field("meleeRootMotion", &CharacterMotor::meleeRootMotion)
        .Field("hasBodyTarget", &CharacterMotor::hasBodyTarget)
        .Field("bodyTarget", &CharacterMotor::bodyTarget)
        .Field("hasAimTarget", &CharacterMotor::hasAimTarget)
        .Field("aimTarget", &CharacterMotor::aimTarget);
}

void CharacterMotor::Awake() {
    body = GetComponent<Rigidbody>();
    capsule_ = GetComponent<CapsuleCollider>();
    character_ = GetComponent<WalkingCharacter>();
    animator_ = GetComponent<Animator>();
    if (!body || !capsule_)
        Debug::LogError("CharacterMotor on " + gameObject->name + " needs a Rigidbody and a CapsuleCollider");
}

void CharacterMotor::OnDisable() {
    // A form switched off keeps no steering for when it comes back.
    moveInput = Vec3::zero;
    runInput = false;
    jumpRequested_ = false;
    rising_ = false;
}

void CharacterMotor::Jump() {
    jumpRequested_ = true;
}

void CharacterMotor::StartMeleeRootMotion() {
    meleeRootMotion = true;
    if (animator_) animator_->applyRootMotion = true;
}

void CharacterMotor::StopMeleeRootMotion() {
    meleeRootMotion = false;
    if (animator_) animator_->applyRootMotion = false;
}

void CharacterMotor::SetBodyTarget(Vector3 position, float turn) {
    hasBodyTarget = true;
    bodyTarget = position;
    bodyTargetTurnSpeed = turn;
}

void CharacterMotor::ResetBodyTarget() {
    hasBodyTarget = false;
}

void CharacterMotor::SetAimTarget(Vector3 position) {
    hasAimTarget = true;
    aimTarget = position;
}

void CharacterMotor::ResetAimTarget() {
    hasAimTarget = false;
}

float CharacterMotor::Heading() const {
    return transform().EulerAngles().y;
}

float CharacterMotor::SpeedFactor() const {
    return character_ ? character_->moveSpeedFactor : 1.0f;
}

void CharacterMotor::CheckGround() {
    Rigidbody* rb = body.get();
    if (rising_ && rb->velocity.y > 0) {
        isGrounded = false;
        return;
    }
    rising_ = false;
    isGrounded = ProbeGround();
}

// Rays down from just above the feet: the centre first and, when it finds
// nothing (the feet over the edge of a kerb), four around the capsule's rim.
// They start clear of the ground, so no penetration solve runs, and a ray
// from inside the character's own capsule does not see it. The ground met
// last is tried first: a character mostly stands on the same piece.
bool CharacterMotor::ProbeGround() {
    static constexpr Vector3 kProbes[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    float rim = (capsule_ ? capsule_->radius : 0.3f) * kRimShare;
    Vector3 feet = transform().Position() + Vec3::up * kSkin;
    for (Vector3 probe : kProbes)
        if (Physics::RaycastAny(feet + probe * rim, Vec3::down, kSkin + groundCheckDistance, groundLayers,
                                QueryTriggerInteraction::Ignore, groundHint_))
            return true;
    return false;
}

void CharacterMotor::FixedUpdate() {
    Rigidbody* rb = body.get();
    if (!rb) return;
    float step = Time::fixedDeltaTime();
    CheckGround();

    Vector3 velocity = rb->velocity;
    Vector3 planar = Flat(velocity);
    Vector3 wanted;
    if (meleeRootMotion) {
        wanted = Vec3::Normalized(Flat(transform().Forward())) * meleeRootMotionSpeed;
    } else {
        wanted =
            Vec3::ClampMagnitude(Flat(moveInput), 1.0f) * (runInput ? runSpeed : walkSpeed) * SpeedFactor();
    }
    float rate = acceleration * (isGrounded ? 1.0f : airControl);
    planar = Vec3::MoveTowards(planar, wanted, rate * step);
    velocity.x = planar.x;
    velocity.z = planar.z;

    if (jumpRequested_) {
        jumpRequested_ = false;  // a jump asked for in the air is dropped, not kept for the landing
        if (isGrounded && !meleeRootMotion) {
            velocity.y = jumpSpeed;
            isGrounded = false;
            rising_ = true;
        }
    }
    rb->velocity = velocity;
    rb->WakeUp();
    Turn(meleeRootMotion ? Vec3::zero : wanted, step);
}

void CharacterMotor::Turn(Vector3 wanted, float step) {
    Quaternion current = transform().Rotation();
    Quaternion goal = current;
    if (hasBodyTarget) {
        Vector3 to = Flat(bodyTarget - transform().Position());
        if (Vec3::SqrMagnitude(to) > 1e-6f)
            goal = Quat::Slerp(current, Quat::LookRotation(Vec3::Normalized(to)), bodyTargetTurnSpeed * step);
    } else if (Vec3::Magnitude(wanted) > kMinSteerSpeed) {
        goal = Quat::RotateTowards(current, Quat::LookRotation(Vec3::Normalized(wanted)), turnSpeed * step);
    }
    if (goal != current) body->MoveRotation(goal);
}

void CharacterMotor::Update() {
    if (!body) return;
    speed = Vec3::Magnitude(Flat(body->velocity));
    isFalling = !isGrounded && body->velocity.y < 0;
}
