/*
 * Runs the melee combo and owns the strike windows. Update counts down while the button is held
 * and then calls MeeleAttack, which sets an animator trigger and moves the cycle on but touches no
 * collider. The published Activate and Deactivate operations show and hide the collider objects.
 * OnEnable clears state that an interrupted move may have left behind, but leaves MeeleModifier
 * alone, so the combo resumes where it stood.
 */
#include "combat/CharacterCombatController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "session/SceneRefs.h"

namespace {
// A strike window opens and closes by showing and hiding the collider's object,
// so its hit component is re-armed each time.
template <class C>
void SetColliderObject(const Ref<C>& collider, bool active) {
    // An unset collider is skipped, so the strike still plays without its window.
    if (C* c = collider.get()) c->gameObject->SetActive(active);
}

struct Strike {
    const char* trigger;
    const char* logLine;
};
// MeeleModifier indexes this table, so its order is the order of the strikes. The bounds check and
// the modulo in MeeleAttack are tied to its four entries.
constexpr Strike kCycle[4] = {{"Punch", "1"}, {"StrikeKick", "2"}, {"PunchB", "3"}, {"BigKick", "4"}};
}  // namespace

void CharacterCombatController::Awake() {
    controllerInput = GetComponent<ThirdPersonInput>();
    movementMotor = GetComponent<CharacterMotor>();
    AnimationController = GetComponent<Animator>();
    // With the field's default of 0, a button already held at the first update would strike at
    // once.
    _HoldTime = HoldTime;
}

void CharacterCombatController::OnEnable() {
    isSpecialAttackPlaying = false;
    runSmashPending = false;  // hiding the robot stopped any run smash under way
    // SpecialAttackAllowed refuses a move whose effect is still active, so an effect left showing
    // would block its own attack.
    for (const Ref<GameObject>* effect :
         {&EffectRoar, &EffectRunSmash, &EffectMagic, &EffectTornado, &EffectShark})
        SetActive(*effect, false);
    // The kick box and the big kick are left to their own Deactivate operations.
    for (const Ref<SphereCollider>* collider :
         {&EnergyCollider, &SmashCollider, &PunchCollider, &HighKickCollider, &PunchBCollider,
          &RoarAttackCollider, &RunSmashAttackCollider, &MagicAttackCollider, &TornadoAttackCollider,
          &SharkAttackCollider})
        SetColliderObject(*collider, false);
}

// With the default times an unbroken hold strikes after about 0.81 s, 1.91 s and 3.01 s. Letting
// go restores the full first wait, so time from separate short presses does not add up.
void CharacterCombatController::Update() {
    if (!CrossPlatformInputManager::GetButton("MeeleButton")) {
        _HoldTime = HoldTime;
        return;
    }
    _HoldTime -= Time::deltaTime();
    if (_HoldTime > 0) return;
    MeeleAttack();
    _HoldTime = MoveHoldTime;
}

void CharacterCombatController::MeeleAttack() {
    Animator* animator = AnimationController.get();
    // MeeleModifier is published and can be set to any number, so it is checked before it is used
    // as an index.
    if (MeeleModifier < 0 || MeeleModifier > 3) {
        // Off the cycle: a plain punch, and the position stays where it is.
        if (animator) animator->SetTrigger("Punch");
        return;
    }
    const Strike& strike = kCycle[MeeleModifier];
    if (animator) animator->SetTrigger(strike.trigger);
    // Position 3 wraps to 0, so the big kick is followed by the plain punch. The cycle moves on
    // even without an animator.
    MeeleModifier = (MeeleModifier + 1) % 4;
    Debug::Log(strike.logLine);
}

// No timer closes these windows: each stays open until its Deactivate operation runs or, for the
// colliders listed in OnEnable, until the robot is enabled again.
void CharacterCombatController::ActivatePunchCollider() {
    SetColliderObject(PunchCollider, true);
}
void CharacterCombatController::DeactivatePunchCollider() {
    SetColliderObject(PunchCollider, false);
}
void CharacterCombatController::ActivateHighKickCollider() {
    SetColliderObject(HighKickCollider, true);
}
void CharacterCombatController::DeactivateHighKickCollider() {
    SetColliderObject(HighKickCollider, false);
}
void CharacterCombatController::ActivatePunchBCollider() {
    SetColliderObject(PunchBCollider, true);
}
void CharacterCombatController::DeactivatePunchBCollider() {
    SetColliderObject(PunchBCollider, false);
}
void CharacterCombatController::ActivateBigKickCollider() {
    SetColliderObject(BigKickCollider, true);
}
void CharacterCombatController::DeactivateBigKickCollider() {
    SetColliderObject(BigKickCollider, false);
}

// While the flag is set, SpecialAttackAllowed turns down every effect attack. PlayEffectAttack
// does not set it, so both the 1 and the 0 have to come through this operation.
void CharacterCombatController::SpecialAttackState(int state) {
    if (state == 0)
        isSpecialAttackPlaying = false;
    else if (state == 1)
        isSpecialAttackPlaying = true;
}

void CharacterCombatController::Publish(Publisher<CharacterCombatController>& p) {
    p.Op("MeeleAttack", &CharacterCombatController::MeeleAttack)
        .Op("ActivatePunchCollider", &CharacterCombatController::ActivatePunchCollider)
        .Op("DeactivatePunchCollider", &CharacterCombatController::DeactivatePunchCollider)
        .Op("ActivateHighKickCollider", &CharacterCombatController::ActivateHighKickCollider)
        .Op("DeactivateHighKickCollider", &CharacterCombatController::DeactivateHighKickCollider)
        .Op("ActivatePunchBCollider", &CharacterCombatController::ActivatePunchBCollider)
        .Op("DeactivatePunchBCollider", &CharacterCombatController::DeactivatePunchBCollider)
        .Op("ActivateBigKickCollider", &CharacterCombatController::ActivateBigKickCollider)
        .Op("DeactivateBigKickCollider", &CharacterCombatController::DeactivateBigKickCollider)
        .Op("SpecialAttackState", &CharacterCombatController::SpecialAttackState)
        .Field("PunchCollider", &CharacterCombatController::PunchCollider)
        .Field("HighKickCollider", &CharacterCombatController::HighKickCollider)
        .Field("PunchBCollider", &CharacterCombatController::PunchBCollider)
        .Field("BigKickCollider", &CharacterCombatController::BigKickCollider)
        .Field("MeeleModifier", &CharacterCombatController::MeeleModifier)
        .Field("HoldTime", &CharacterCombatController::HoldTime)
        .Field("isTutorial", &CharacterCombatController::isTutorial)
        .Field("MoveHoldTime", &CharacterCombatController::MoveHoldTime)
        .Field("_HoldTime", &CharacterCombatController::_HoldTime)
        .Field("isSpecialAttackPlaying", &CharacterCombatController::isSpecialAttackPlaying)
        .Field("runSmashPending", &CharacterCombatController::runSmashPending)
        .Field("CurrentSpecialEffect", &CharacterCombatController::CurrentSpecialEffect);
    // The special moves keep their own list of operations; without this call they would not be
    // published.
    PublishSpecials(p);
}
