/*
 * Runs the dive as a small state machine, stepped once a frame from the motor's isFalling flag. A
 * strong forward push during a fall sets Resetter and switches the effects on. The first later
 * frame that is not falling switches them off, clears Resetter and takes the energy.
 */
#include "forms/addons/JumpAddOn.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kDivePush = 0.49f;  // "Vertical" beyond this tips a fall into a dive
constexpr float kDiveDirection = 0.93f;
constexpr float kDiveGain = 1.01f;  // the body's speed, each diving frame
}  // namespace

void JumpAddOn::Update() {
    CharacterMotor* motor = CM.get();
    if (!motor) return;
    Animator* animator = motor->GetComponent<Animator>();
    if (motor->isFalling) {
        if (CrossPlatformInputManager::GetAxis("Vertical") > kDivePush && CanDive) {
            if (animator) animator->SetFloat("JumpDirection", kDiveDirection);
            // The gain compounds: 60 diving frames alone multiply the speed by about 1.82 (1.01 to
            // the power 60).
            if (Rigidbody* body = motor->body.get()) body->velocity = body->velocity * kDiveGain;
            SetActive(BlurryTrails, true);
            SetActive(LookPad, false);
            Resetter = true;
        }
        // Letting go of the stick in mid-fall leaves Resetter set, so the landing still restores
        // the pad and costs energy.
        return;
    }
    if (!Resetter) return;
    // The landing after a dive.
    SetActive(BlurryTrails, false);
    if (animator) {
        animator->SetFloat("JumpDirection", 0);
        animator->SetFloat("JumpLandingModifier", 1);
    }
    SetActive(LookPad, true);
    // Cleared here so that one dive is charged once, however long the robot then stays on the
    // ground.
    Resetter = false;
    if (GameManager* hub = GameManager::Instance.get()) hub->ConsumeEnergy(DiveEnergy);
}

void JumpAddOn::Land() { Debug::Log("YOYO"); }

void JumpAddOn::Publish(Publisher<JumpAddOn>& p) {
    p.Op("Land", &JumpAddOn::Land)
        .Field("Resetter", &JumpAddOn::Resetter)
        .Field("CanDive", &JumpAddOn::CanDive);
}
