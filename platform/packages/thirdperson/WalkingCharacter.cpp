/*
 * Feeds the animator from the motor once a frame, through references looked up in Awake. The
 * playback speed is set before the motor is checked, so an object without a motor still plays at
 * its factor.
 */
#include "platform/packages/thirdperson/WalkingCharacter.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/CharacterMotor.h"

void WalkingCharacter::Publish(Publisher<WalkingCharacter>& p) {
    p.Field("animationSpeedFactor", &WalkingCharacter::animationSpeedFactor)
        .Field("moveSpeedFactor", &WalkingCharacter::moveSpeedFactor);
}

void WalkingCharacter::Awake() {
    motor_ = GetComponent<CharacterMotor>();
    animator_ = GetComponent<Animator>();
}

void WalkingCharacter::Update() {
    Animator* animator = animator_.get();
    if (!animator) return;
    // Written every frame, so a changed factor shows at the next Update and any other value put
    // into the animator's speed is overwritten.
    animator->speed = animationSpeedFactor;
    CharacterMotor* motor = motor_.get();
    if (!motor) return;
    // Only the parameters the controller has, so a plain controller logs nothing.
    if (animator->HasParameter(speedParameter)) animator->SetFloat(speedParameter, motor->speed);
    if (animator->HasParameter(groundedParameter)) animator->SetBool(groundedParameter, motor->isGrounded);
}
