// The robot's special moves: the button operations that set each move's
// trigger, the windows its animation opens and closes, the effect attacks
// under the special camera and the run smash's timed sequence.
#include "combat/CharacterCombatController.h"
#include "combat/KickDetector.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
// Taken when a ground smash or energy ball window closes, not when it opens.
constexpr int kEnergyCost = 50;
constexpr float kJumpSmashSeconds = 0.75f;
// The first is the delay before the effect shows, the second the time root motion then runs, so
// runSmashPending stays set for about 3.75 s.
constexpr float kRunSmashWait = 0.75f, kRunSmashSeconds = 3.0f;

template <class C>
void SetColliderObject(const Ref<C>& collider, bool active) {
    if (C* c = collider.get()) c->gameObject->SetActive(active);
}

// The effect sounds belong to the city's effect player; without one the move plays silent.
void PlaySfx(const char* operation) {
    // Looked up by class name on each call, so no reference is kept that could go stale.
    if (World* world = World::Current())
        if (Component* sfx = world->FindComponentByClass("SFXPlayer")) sfx->CallOperation(operation);
}

void ConsumeEnergy() {
    if (GameManager* hub = GameManager::Instance.get()) hub->ConsumeEnergy(kEnergyCost);
}

// Places a smash effect where the smash lands and shows it.
void ShowAt(const Ref<GameObject>& effect, const Ref<GameObject>& location) {
    GameObject* e = effect.get();
    if (!e) return;
    // Moved before it is shown, so it does not flash up at its old place. Without a location it
    // appears where it already is.
    if (GameObject* at = location.get()) e->transform.SetPosition(at->transform.Position());
    e->SetActive(true);
}

// The four cues of the effects package's effect-event component, by number.
constexpr const char* kCues[4] = {"ActivateAdditionalEffect", "ActivateEffect", "ActivateCharacterEffect",
                                  "ActivateCharacterEffect2"};
}  // namespace

// The moves in this part reach the animator through here; with no animator set, the trigger is
// dropped silently.
void CharacterCombatController::SetTrigger(const char* trigger) {
    if (Animator* animator = AnimationController.get()) animator->SetTrigger(trigger);
}

// These button moves do no more than set a trigger, apart from FireBall, which also plays a sound.
// Colliders, particles and the energy cost are handled by the window operations further down.
void CharacterCombatController::GroundSmash() {
    SetTrigger("GroundSmash");
}
void CharacterCombatController::BlastAttack() {
    SetTrigger("BlastAttack");
}
void CharacterCombatController::BeamAttack() {
    SetTrigger("BeamAttack");
}
void CharacterCombatController::Kick() {
    SetTrigger("Kick");
}
void CharacterCombatController::FireBall() {
    SetTrigger("FireBall");
    PlaySfx("PlayLightningAttackSound");
}

// ---- effect attacks ----

bool CharacterCombatController::SpecialAttackAllowed(const Ref<GameObject>& effect) const {
    const CharacterMotor* motor = movementMotor.get();
    const GameObject* e = effect.get();
    // The effect's own active state marks the same move as busy, while isSpecialAttackPlaying
    // blocks the other effect attacks too. In the air, or with no motor or effect set, the answer
    // is no.
    return motor && motor->isGrounded && e && !e->ActiveSelf() && !isSpecialAttackPlaying;
}

// The check comes before any change, so a refused press leaves the camera and the current effect
// alone. It also establishes that the effect is set, which is why it is used below without a test.
void CharacterCombatController::PlayEffectAttack(const Ref<GameObject>& effect, const char* trigger) {
    if (!SpecialAttackAllowed(effect)) return;
    SetActive(SpecialAttackCamera, true);
    if (GameObject* at = SpecialEffectPosition.get()) effect->transform.SetPosition(at->transform.Position());
    // The animation's cue operations carry no effect of their own and act on this one, so it is
    // stored before the trigger is set.
    CurrentSpecialEffect = effect;
    SetTrigger(trigger);
    effect->SetActive(true);
}

// Each of these four passes its own effect and trigger; the trigger name need not match the field,
// as with EffectMagic and "MagicEffect".
void CharacterCombatController::PlayEffectRoar() {
    PlayEffectAttack(EffectRoar, "EffectRoar");
}
void CharacterCombatController::PlayMagicAttack() {
    PlayEffectAttack(EffectMagic, "MagicEffect");
}
void CharacterCombatController::PlayTornadoEffect() {
    PlayEffectAttack(EffectTornado, "TornadoEffect");
}
void CharacterCombatController::PlaySharkEffect() {
    PlayEffectAttack(EffectShark, "SharkEffect");
}

void CharacterCombatController::PlayRunSmashEffect() {
    // One sequence at a time: presses during its wait would each start another.
    if (runSmashPending || !SpecialAttackAllowed(EffectRunSmash)) return;
    // Set before the coroutine starts, because its first check can clear the flag again. Setting
    // it afterwards could leave it stuck at true and block later presses.
    runSmashPending = true;
    StartCoroutine(RunSmash());
}

Coroutine CharacterCombatController::RunSmash() {
    // Each way out of this sequence has to clear runSmashPending, or run smashes are refused until
    // OnEnable resets it.
    if (!SpecialAttackAllowed(EffectRunSmash)) {
        runSmashPending = false;
        co_return;
    }
    if (ThirdPersonInput* input = controllerInput.get()) input->SelectWeapon(0);  // the gun goes down
    co_await WaitForSeconds(kRunSmashWait);
    SetActive(SpecialAttackCamera, true);
    CurrentSpecialEffect = EffectRunSmash;
    // Paired with StopMeleeRootMotion after the second wait. The motor is fetched anew there,
    // since it may have gone in the meantime.
    if (CharacterMotor* motor = movementMotor.get()) motor->StartMeleeRootMotion();
    SetTrigger("RunSmash");
    SetActive(EffectRunSmash, true);
    co_await WaitForSeconds(kRunSmashSeconds);
    if (CharacterMotor* motor = movementMotor.get()) motor->StopMeleeRootMotion();
    // Brings a gun back after the SelectWeapon(0) above; CurrentGun is read at this moment, not
    // saved at the start.
    if (GameManager* hub = GameManager::Instance.get()) hub->ActivateGun(hub->CurrentGun);
    runSmashPending = false;
}

// ---- windows ----

void CharacterCombatController::ActivateKickCollider() {
    SetColliderObject(KickBoxCollider, true);
}
// In the tutorial the kick button is left as it is; otherwise the end of the window also notifies
// the kick detector.
void CharacterCombatController::DeactivateKickCollider() {
    SetColliderObject(KickBoxCollider, false);
    if (!isTutorial)
        if (KickDetector* detector = KickColliderDetector.get()) detector->DeactivateKickButton();
}

// The particles and the collider stay on until DeactivateGroundSmash, which also takes the energy.
void CharacterCombatController::ActivateGroundSmash() {
    ShowAt(GroundSmashParticles, GroundSmashLocation);
    SetColliderObject(SmashCollider, true);
    PlaySfx("PlayGroundSmashSound");
}
void CharacterCombatController::DeactivateGroundSmash() {
    SetActive(GroundSmashParticles, false);
    SetColliderObject(SmashCollider, false);
    ConsumeEnergy();
}

// Uses the same SmashCollider as the ground smash, so closing either move closes the window for
// both. The delayed call finds its operation by name, so the string must keep matching the
// published one.
void CharacterCombatController::ActivateJumpSmash() {
    ShowAt(JumpParticles, GroundSmashLocation);
    SetColliderObject(SmashCollider, true);
    PlaySfx("PlayGroundSmashSound");
    Invoke("DeactivateJumpSmash", kJumpSmashSeconds);
}
// Unlike the end of a ground smash, this takes no energy.
void CharacterCombatController::DeactivateJumpSmash() {
    SetActive(JumpParticles, false);
    SetColliderObject(SmashCollider, false);
}

void CharacterCombatController::ActivateEnergyBall() {
    SetActive(EnergyBallParticles, true);
    SetColliderObject(EnergyCollider, true);
}
void CharacterCombatController::DeactivateEnergyBall() {
    SetActive(EnergyBallParticles, false);
    SetColliderObject(EnergyCollider, false);
    ConsumeEnergy();
}

// From here on the windows switch a collider and nothing else: their effects were already shown by
// PlayEffectAttack or RunSmash, and no energy is taken.
void CharacterCombatController::ActivateRoarAttackCollider() {
    SetColliderObject(RoarAttackCollider, true);
}
void CharacterCombatController::DeactivateRoarAttackCollider() {
    SetColliderObject(RoarAttackCollider, false);
}
void CharacterCombatController::ActivateRunSmashAttackCollider() {
    SetColliderObject(RunSmashAttackCollider, true);
}
void CharacterCombatController::DeactivateRunSmashAttackCollider() {
    SetColliderObject(RunSmashAttackCollider, false);
}
void CharacterCombatController::ActivateMagicAttackAttackCollider() {
    SetColliderObject(MagicAttackCollider, true);
}
// Closes the window that ActivateMagicAttackAttackCollider opens, although the two names do not
// match. Both are published as spelled, so renaming one breaks whatever calls it by name.
void CharacterCombatController::DeactivateMagicRunAttackCollider() {
    SetColliderObject(MagicAttackCollider, false);
}
void CharacterCombatController::ActivateTornadoAttackCollider() {
    SetColliderObject(TornadoAttackCollider, true);
}
void CharacterCombatController::DeactivateTornadoAttackCollider() {
    SetColliderObject(TornadoAttackCollider, false);
}
void CharacterCombatController::ActivateSharkAttackCollider() {
    SetColliderObject(SharkAttackCollider, true);
}
void CharacterCombatController::DeactivateSharkAttackCollider() {
    SetColliderObject(SharkAttackCollider, false);
}

// ---- effect cues ----

void CharacterCombatController::Cue(int cue) {
    // The effect's own event component, if it has one, starts the matching part.
    if (GameObject* effect = CurrentSpecialEffect.get()) effect->SendMessage(kCues[cue]);
}
// Brings the effect back to SpecialEffectPosition, which may have moved since the attack began.
// The cue is sent after the move, so the part it starts begins at the new place.
void CharacterCombatController::ActivateAdditionalEffect() {
    if (GameObject* effect = CurrentSpecialEffect.get())
        if (GameObject* at = SpecialEffectPosition.get()) effect->transform.SetPosition(at->transform.Position());
    // The number indexes kCues, so it has to stay within 0 to 3.
    Cue(0);
}
// Sends entry 1 of kCues to the current effect, and nothing if none is set. CurrentSpecialEffect
// is not cleared when an attack ends, so a late cue goes to the last effect played.
void CharacterCombatController::ActivateEffect() {
    Cue(1);
}
void CharacterCombatController::ActivateCharacterEffect() {
    Cue(2);
}
void CharacterCombatController::ActivateCharacterEffect2() {
    Cue(3);
}

// Called from Publish. The strings are the names callers use, so a method can be renamed freely as
// long as its string stays the same.
void CharacterCombatController::PublishSpecials(Publisher<CharacterCombatController>& p) {
    using C = CharacterCombatController;
    p.Op("GroundSmash", &C::GroundSmash)
        .Op("BlastAttack", &C::BlastAttack)
        .Op("BeamAttack", &C::BeamAttack)
        .Op("Kick", &C::Kick)
        .Op("FireBall", &C::FireBall)
        .Op("PlayEffectRoar", &C::PlayEffectRoar)
        .Op("PlayMagicAttack", &C::PlayMagicAttack)
        .Op("PlayTornadoEffect", &C::PlayTornadoEffect)
        .Op("PlaySharkEffect", &C::PlaySharkEffect)
        .Op("PlayRunSmashEffect", &C::PlayRunSmashEffect)
        .Op("ActivateKickCollider", &C::ActivateKickCollider)
        .Op("DeactivateKickCollider", &C::DeactivateKickCollider)
        .Op("ActivateGroundSmash", &C::ActivateGroundSmash)
        .Op("DeactivateGroundSmash", &C::DeactivateGroundSmash)
        .Op("ActivateJumpSmash", &C::ActivateJumpSmash)
        .Op("DeactivateJumpSmash", &C::DeactivateJumpSmash)
        .Op("ActivateEnergyBall", &C::ActivateEnergyBall)
        .Op("DeactivateEnergyBall", &C::DeactivateEnergyBall)
        .Op("ActivateRoarAttackCollider", &C::ActivateRoarAttackCollider)
        .Op("DeactivateRoarAttackCollider", &C::DeactivateRoarAttackCollider)
        .Op("ActivateRunSmashAttackCollider", &C::ActivateRunSmashAttackCollider)
        .Op("DeactivateRunSmashAttackCollider", &C::DeactivateRunSmashAttackCollider)
        .Op("ActivateMagicAttackAttackCollider", &C::ActivateMagicAttackAttackCollider)
        .Op("DeactivateMagicRunAttackCollider", &C::DeactivateMagicRunAttackCollider)
        .Op("ActivateTornadoAttackCollider", &C::ActivateTornadoAttackCollider)
        .Op("DeactivateTornadoAttackCollider", &C::DeactivateTornadoAttackCollider)
        .Op("ActivateSharkAttackCollider", &C::ActivateSharkAttackCollider)
        .Op("DeactivateSharkAttackCollider", &C::DeactivateSharkAttackCollider)
        .Op("ActivateAdditionalEffect", &C::ActivateAdditionalEffect)
        .Op("ActivateEffect", &C::ActivateEffect)
        .Op("ActivateCharacterEffect", &C::ActivateCharacterEffect)
        .Op("ActivateCharacterEffect2", &C::ActivateCharacterEffect2);
}
