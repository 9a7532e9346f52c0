// The robot's special moves: the kick box, the smash and energy colliders and
// the effect attacks' colliders with their hit components, the kick radius
// that offers the kick button, the effects, the special camera, and the
// animation states whose clip events open and close each move's window.
#include "combat/CharacterCombatController.h"
#include "combat/EnergyCollider.h"
#include "combat/KickCollider.h"
#include "combat/KickDetector.h"
#include "combat/RoarAttackDamage.h"
#include "combat/SmashCollider.h"
#include "combat/SpecialAttackCamera.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/SpecialParts.h"

namespace {
using Param = AnimatorControllerParameterType;

// Designer values of the hits.
constexpr float kKickStrength = 300000;  // newtons over one physics step: a parked car slides a few metres
constexpr int kKickDamage = 25, kSmashDamage = 40, kEnergyDamage = 50, kEffectDamage = 35;
constexpr float kEffectReach = 6.0f;  // radius of an effect attack's collider around its effect

// A hidden trigger under the robot on its own layer, so its probes and bullets pass through it.
template <class Shape>
Shape& HitVolume(GameObject& robot, const char* name, Vector3 position, const char* tag) {
    GameObject& o = GameObject::Create(name, &robot.transform);
    o.transform.SetLocalPosition(position);
    o.tag = tag;
    o.layer = Layers::Player;
    auto& shape = o.AddComponent<Shape>();
    shape.isTrigger = true;
    o.SetActive(false);
    return shape;
}

SphereCollider& Sphere(GameObject& robot, const char* name, Vector3 position, float radius, const char* tag) {
    SphereCollider& s = HitVolume<SphereCollider>(robot, name, position, tag);
    s.radius = radius;
    return s;
}

SphereCollider& EffectCollider(GameObject& robot, const char* name, Vector3 position, float radius) {
    SphereCollider& s = Sphere(robot, name, position, radius, "Untagged");
    s.gameObject->AddComponent<RoarAttackDamage>().Damage = kEffectDamage;
    return s;
}

// One special move's state: its trigger, clip length and clip events.
struct Event {
    float at;  // fraction of the clip
    const char* operation;
    int argument = -1;  // SpecialAttackState's value, when it is that event
};
struct MoveDesign {
    const char* trigger;
    const char* state;
    float length;
    std::vector<Event> events;
};

// An effect attack: marks its start and end, cues the effect's parts and opens its collider.
MoveDesign EffectMove(const char* trigger, float length, const char* activate, const char* deactivate) {
    return {trigger,
            trigger,
            length,
            {{0.0f, "SpecialAttackState", 1},
             {0.1f, "ActivateAdditionalEffect"},
             {0.15f, "ActivateEffect"},
             {0.2f, activate},
             {0.3f, "ActivateCharacterEffect"},
             {0.6f, "ActivateCharacterEffect2"},
             {0.75f, deactivate},
             {0.95f, "SpecialAttackState", 0}}};
}

std::vector<MoveDesign> Moves() {
    return {
        {"Kick", "Kick", 0.8f, {{0.3f, "ActivateKickCollider"}, {0.6f, "DeactivateKickCollider"}}},
        {"GroundSmash", "GroundSmash", 1.2f, {{0.4f, "ActivateGroundSmash"}, {0.75f, "DeactivateGroundSmash"}}},
        {"FireBall", "FireBall", 1.0f, {{0.3f, "ActivateEnergyBall"}, {0.8f, "DeactivateEnergyBall"}}},
        {"BlastAttack", "BlastAttack", 0.9f, {{0.25f, "ActivateEnergyBall"}, {0.6f, "DeactivateEnergyBall"}}},
        {"BeamAttack", "BeamAttack", 1.4f, {{0.2f, "ActivateEnergyBall"}, {0.85f, "DeactivateEnergyBall"}}},
        EffectMove("EffectRoar", 2.5f, "ActivateRoarAttackCollider", "DeactivateRoarAttackCollider"),
        EffectMove("MagicEffect", 2.5f, "ActivateMagicAttackAttackCollider", "DeactivateMagicRunAttackCollider"),
        EffectMove("TornadoEffect", 2.5f, "ActivateTornadoAttackCollider", "DeactivateTornadoAttackCollider"),
        EffectMove("SharkEffect", 2.5f, "ActivateSharkAttackCollider", "DeactivateSharkAttackCollider"),
        EffectMove("RunSmash", 2.8f, "ActivateRunSmashAttackCollider", "DeactivateRunSmashAttackCollider"),
    };
}

void AddState(AnimatorController& c, const MoveDesign& move) {
    AnimatorState& state = c.AddState(move.state, move.length);
    for (const Event& e : move.events) {
        const float at = e.at * move.length;
        if (e.argument >= 0)
            state.AddEvent(at, e.operation, e.argument);
        else
            state.AddEvent(at, e.operation);
    }
}

// The moves start from standing, walking or running and end in idle; the
// smash asked for in the air is the jump smash, which closes its own window.
std::shared_ptr<AnimatorController> WithSpecials(const AnimatorController& base) {
    auto c = std::make_shared<AnimatorController>(base);
    for (const MoveDesign& move : Moves()) {
        c->AddParameter(move.trigger, Param::Trigger);
        AddState(*c, move);
        for (const char* moving : {"Idle", "Walk", "Run"}) c->AddTransition(moving, move.state).If(move.trigger);
        c->AddTransition(move.state, "Idle").ExitTime(1.0f);
    }
    c->AddState("JumpSmash", 0.9f).AddEvent(0.05f, "ActivateJumpSmash");
    c->AddTransition("Airborne", "JumpSmash").If("GroundSmash");
    c->AddTransition("JumpSmash", "Idle").ExitTime(1.0f);
    return c;
}

GameObject& Anchor(GameObject& robot, const char* name, Vector3 position) {
    GameObject& o = GameObject::Create(name, &robot.transform);
    o.transform.SetLocalPosition(position);
    return o;
}

GameObject& SpecialCamera(CharacterCombatController& combat) {
    GameObject& o = GameObject::Create("SpecialAttackCamera");
    auto& view = o.AddComponent<Camera>();
    view.depth = 5;  // over the robot's camera while an effect plays
    view.farClipPlane = 300;
    o.AddComponent<SpecialAttackCamera>().Combat = &combat;
    o.SetActive(false);
    return o;
}
}  // namespace

void AddRobotSpecials(CharacterCombatController& combat, GameObject* kickButton) {
    GameObject& robot = *combat.gameObject;

    BoxCollider& kickBox = HitVolume<BoxCollider>(robot, "KickBoxCollider", {0, 1.0f, 0.9f}, "KickCollider");
    kickBox.size = {1.2f, 1.4f, 1.6f};
    auto& kick = kickBox.gameObject->AddComponent<KickCollider>();
    kick.KickStrength = kKickStrength;
    kick.KickDamage = kKickDamage;
    combat.KickBoxCollider = kickBox;

    combat.SmashCollider = Sphere(robot, "SmashCollider", {0, 0.5f, 1.0f}, 3.5f, "SmashCollider");
    combat.SmashCollider->gameObject->AddComponent<SmashCollider>().SmashDamage = kSmashDamage;
    combat.EnergyCollider = Sphere(robot, "EnergyCollider", {0, 1.2f, 2.6f}, 1.4f, "EnergyCollider");
    combat.EnergyCollider->gameObject->AddComponent<EnergyCollider>().EnergyDamage = kEnergyDamage;

    // The effects play around the anchor in front of the robot; their colliders reach around it.
    const Vector3 ahead{0, 1.0f, 4.0f};
    combat.RoarAttackCollider = EffectCollider(robot, "RoarAttackCollider", ahead, kEffectReach);
    combat.MagicAttackCollider = EffectCollider(robot, "MagicAttackCollider", ahead, kEffectReach);
    combat.TornadoAttackCollider = EffectCollider(robot, "TornadoAttackCollider", ahead, kEffectReach);
    combat.SharkAttackCollider = EffectCollider(robot, "SharkAttackCollider", ahead, kEffectReach);
    combat.RunSmashAttackCollider = EffectCollider(robot, "RunSmashAttackCollider", {0, 1.0f, 1.0f}, 2.5f);

    SphereCollider& radius = Sphere(robot, "KickRadius", {0, 1.0f, 0}, 3.5f, "Untagged");
    radius.gameObject->SetActive(true);
    auto& detector = radius.gameObject->AddComponent<KickDetector>();
    detector.KickButton = kickButton;
    combat.KickColliderDetector = &detector;

    combat.GroundSmashLocation = &Anchor(robot, "GroundSmashLocation", {0, 0.05f, 1.0f});
    combat.SpecialEffectPosition = &Anchor(robot, "SpecialEffectPosition", {0, 0, 4.0f});
    combat.GroundSmashParticles = &specialscene::SmashDust("GroundSmashParticles", Color(0.75f, 0.65f, 0.5f, 1));
    combat.JumpParticles = &specialscene::SmashDust("JumpParticles", Color(0.6f, 0.8f, 1, 1));
    combat.EnergyBallParticles = &specialscene::EnergyBall(robot.transform, {0, 1.2f, 2.6f});
    combat.EffectRoar = &specialscene::RoarEffect();
    combat.EffectMagic = &specialscene::MagicEffect();
    combat.EffectTornado = &specialscene::TornadoEffect();
    combat.EffectShark = &specialscene::SharkEffect();
    combat.EffectRunSmash = &specialscene::RunSmashEffect(robot.transform);
    combat.SpecialAttackCamera = &SpecialCamera(combat);

    if (auto* animator = robot.GetComponent<Animator>(); animator && animator->runtimeAnimatorController)
        animator->runtimeAnimatorController = WithSpecials(*animator->runtimeAnimatorController);
}

void ArmStrikeCollider(GameObject& strike, int damage, float kickStrength) {
    if (strike.CompareTag("KickCollider")) {
        auto& kick = strike.AddComponent<KickCollider>();
        kick.KickDamage = damage;
        kick.KickStrength = kickStrength;
    } else if (strike.CompareTag("SmashCollider")) {
        strike.AddComponent<SmashCollider>().SmashDamage = damage;
    }
}
