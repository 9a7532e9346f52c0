// The robot's hand-to-hand fighting: holding the melee button throws the next
// strike of a four-strike cycle (punch, strike kick, second punch, big kick)
// once it has been held long enough, and one more per interval while it stays
// down. The strike animations open and close each strike's collider through
// the Activate/Deactivate operations; the hit component on the collider's
// object decides what the strike does. The robot's special moves share these
// fields.
#pragma once
#include "platform/engine/Component.h"

class Animator;
class BoxCollider;
class CharacterMotor;
class KickDetector;
class LineRenderer;
class SphereCollider;
class ThirdPersonCamera;
class ThirdPersonInput;

class CharacterCombatController : public Component {
public:
    // Set in the scene.
    Ref<ThirdPersonCamera> CharacterCam;  // held; the combo does not use it
    Ref<Animator> AnimationController;    // taken from the robot when created
    Ref<GameObject> GunMuzzle;            // held
    Ref<BoxCollider> KickBoxCollider;
    Ref<SphereCollider> EnergyCollider;
    Ref<SphereCollider> SmashCollider;
    Ref<SphereCollider> PunchCollider;     // the window of "Punch"
    Ref<SphereCollider> HighKickCollider;  // the window of "StrikeKick"
    Ref<SphereCollider> PunchBCollider;    // the window of "PunchB"
    Ref<SphereCollider> BigKickCollider;   // the window of "BigKick"
    Ref<SphereCollider> RoarAttackCollider, RunSmashAttackCollider, MagicAttackCollider,
        TornadoAttackCollider, SharkAttackCollider;
    Ref<LineRenderer> TargetLine;  // held
    Ref<GameObject> GunHit;        // held
    Ref<GameObject> GroundSmashParticles, EnergyBallParticles;
    Ref<GameObject> GroundSmashLocation;  // where smash effects are placed
    bool Shoot = false;                   // held
    Ref<KickDetector> KickColliderDetector;  // the kick-button detector
    Ref<GameObject> JumpParticles;
    int MeeleModifier = 0;   // position in the combo cycle, 0..3; survives form changes
    float HoldTime = 0.81f;  // seconds held before the first strike
    bool isTutorial = false;
    Ref<GameObject> SpecialAttackCamera, SpecialEffectPosition, EffectRoar, EffectRunSmash, EffectMagic,
        EffectTornado, EffectShark;
    Ref<GameObject> CurrentSpecialEffect;  // set at run time
    float MoveHoldTime = 1.1f;             // seconds between strikes while the button stays held

    // Run-time.
    float _HoldTime = 0;     // countdown of time held to the next strike
    bool HoldMeele = false;  // held
    bool isSpecialAttackPlaying = false;
    Ref<CharacterMotor> movementMotor;      // taken from the robot when created
    Ref<ThirdPersonInput> controllerInput;  // taken from the robot when created
    // A run smash waits 0.75 s before it runs; further presses meanwhile start no second one.
    bool runSmashPending = false;

    // Throws the next strike of the cycle.
    void MeeleAttack();
    void ActivatePunchCollider();
    void DeactivatePunchCollider();
    void ActivateHighKickCollider();
    void DeactivateHighKickCollider();
    void ActivatePunchBCollider();
    void DeactivatePunchBCollider();
    void ActivateBigKickCollider();
    void DeactivateBigKickCollider();
    // 1 marks a special attack's start, 0 its end; any other value changes nothing.
    void SpecialAttackState(int state);

    // Special moves (CharacterCombatSpecials.cpp). Buttons:
    void GroundSmash();
    void BlastAttack();
    void BeamAttack();
    void Kick();
    void FireBall();
    void PlayEffectRoar();
    void PlayMagicAttack();
    void PlayTornadoEffect();
    void PlaySharkEffect();
    void PlayRunSmashEffect();
    // Animation events: the moves' windows and the effects' cues.
    void ActivateKickCollider();
    void DeactivateKickCollider();
    void ActivateGroundSmash();
    void DeactivateGroundSmash();  // costs 50 energy
    void ActivateJumpSmash();      // closes itself 0.75 s later
    void DeactivateJumpSmash();
    void ActivateEnergyBall();
    void DeactivateEnergyBall();  // costs 50 energy
    void ActivateRoarAttackCollider();
    void DeactivateRoarAttackCollider();
    void ActivateRunSmashAttackCollider();
    void DeactivateRunSmashAttackCollider();
    void ActivateMagicAttackAttackCollider();
    void DeactivateMagicRunAttackCollider();
    void ActivateTornadoAttackCollider();
    void DeactivateTornadoAttackCollider();
    void ActivateSharkAttackCollider();
    void DeactivateSharkAttackCollider();
    void ActivateAdditionalEffect();
    void ActivateEffect();
    void ActivateCharacterEffect();
    void ActivateCharacterEffect2();

    static void Publish(Publisher<CharacterCombatController>& p);

private:
    static void PublishSpecials(Publisher<CharacterCombatController>& p);
    bool SpecialAttackAllowed(const Ref<GameObject>& effect) const;
    void PlayEffectAttack(const Ref<GameObject>& effect, const char* trigger);
    void SetTrigger(const char* trigger);
    void Cue(int cue);
    Coroutine RunSmash();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
