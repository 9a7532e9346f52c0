// The robot's melee: strike colliders at its fists and feet and the four
// strike states whose clip events open and close them; each blow that lands
// shows sparks, and the kicks shake the picture a little.
#include "combat/CharacterCombatController.h"
#include "combat/StrikeEffect.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/SpecialParts.h"

namespace {
using Param = AnimatorControllerParameterType;

// One strike: its trigger and state, its clip, the window in which its
// collider is open, and where that collider sits on the robot.
struct StrikeDesign {
    const char* trigger;  // also the state's name
    float length;         // seconds
    float opens, closes;  // seconds into the clip
    const char* collider;
    const char* activate;
    const char* deactivate;
    Vector3 position;
    float radius;
    const char* tag;  // the hit component on it acts only on its own tag
    int damage;
    float kickStrength;  // the push of a kick's hit
    float shake;      // metres the picture shakes when it lands
};
constexpr StrikeDesign kStrikes[] = {
    {"Punch",
     0.6f,
     0.15f,
     0.35f,
     "PunchCollider",
     "ActivatePunchCollider",
     "DeactivatePunchCollider",
     {0.45f, 1.25f, 0.65f},
     0.35f,
     "SmashCollider",
     10,
     0,
     0},
    {"StrikeKick",
     0.8f,
     0.25f,
     0.5f,
     "HighKickCollider",
     "ActivateHighKickCollider",
     "DeactivateHighKickCollider",
     {0.2f, 1.35f, 0.75f},
     0.45f,
     "KickCollider",
     15,
     120000,
     0.05f},
    {"PunchB",
     0.6f,
     0.15f,
     0.35f,
     "PunchBCollider",
     "ActivatePunchBCollider",
     "DeactivatePunchBCollider",
     {-0.45f, 1.25f, 0.65f},
     0.35f,
     "SmashCollider",
     12,
     0,
     0},
    {"BigKick",
     1.0f,
     0.35f,
     0.65f,
     "BigKickCollider",
     "ActivateBigKickCollider",
     "DeactivateBigKickCollider",
     {0.0f, 0.85f, 0.85f},
     0.5f,
     "KickCollider",
     20,
     200000,
     0.09f},
};
// A strike asked for during another waits until that one's window has closed.
constexpr float kChainExitTime = 0.75f;

// The sparks of every blow: one burst in the world, moved to each hit.
ParticleSystem& StrikeSparks(GameObject& robot) {
    GameObject& o = GameObject::Create("StrikeSparks", &robot.transform);
    auto& sparks = o.AddComponent<ParticleSystem>();
    sparks.main.loop = false;
    sparks.main.playOnAwake = false;
    sparks.main.startLifetime = 0.3f;
    sparks.main.startSpeed = 6;
    sparks.main.startSize = 0.1f;
    sparks.main.startColor = Color(1, 0.9f, 0.5f, 1);
    sparks.main.gravityModifier = 0.8f;
    sparks.main.simulationSpace = ParticleSimulationSpace::World;
    sparks.emission.rateOverTime = 0;
    sparks.shape.radius = 0.1f;
    return sparks;
}

SphereCollider& StrikeCollider(GameObject& robot, const StrikeDesign& strike, ParticleSystem& sparks) {
    GameObject& o = GameObject::Create(strike.collider, &robot.transform);
    o.transform.SetLocalPosition(strike.position);
    o.tag = strike.tag;
    o.layer = Layers::Player;  // the robot's own probes and bullets pass through it
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = strike.radius;
    ArmStrikeCollider(o, strike.damage, strike.kickStrength);
    auto& effect = o.AddComponent<StrikeEffect>();
    effect.Sparks = sparks;
    effect.Shake = strike.shake;
    o.SetActive(false);
    return sphere;
}

// The robot's state machine with the four strikes: from standing, walking or
// running at once, from another strike once its window has closed; back to
// idle at the clip's end.
std::shared_ptr<AnimatorController> WithStrikes(const AnimatorController& base) {
    auto c = std::make_shared<AnimatorController>(base);
    for (const StrikeDesign& strike : kStrikes) {
        c->AddParameter(strike.trigger, Param::Trigger);
        c->AddState(strike.trigger, strike.length)
            .AddEvent(strike.opens, strike.activate)
            .AddEvent(strike.closes, strike.deactivate);
    }
    for (const StrikeDesign& strike : kStrikes) {
        for (const char* moving : {"Idle", "Walk", "Run"})
            c->AddTransition(moving, strike.trigger).If(strike.trigger);
        for (const StrikeDesign& from : kStrikes)
            c->AddTransition(from.trigger, strike.trigger).If(strike.trigger).ExitTime(kChainExitTime);
    }
    for (const StrikeDesign& strike : kStrikes) c->AddTransition(strike.trigger, "Idle").ExitTime(1.0f);
    AnimateStates(*c, HumanoidClips());
    return c;
}
}  // namespace

CharacterCombatController& AddRobotMelee(GameObject& robot, bool isTutorial) {
    auto& combat = robot.AddComponent<CharacterCombatController>();
    combat.isTutorial = isTutorial;
    ParticleSystem& sparks = StrikeSparks(robot);
    combat.PunchCollider = StrikeCollider(robot, kStrikes[0], sparks);
    combat.HighKickCollider = StrikeCollider(robot, kStrikes[1], sparks);
    combat.PunchBCollider = StrikeCollider(robot, kStrikes[2], sparks);
    combat.BigKickCollider = StrikeCollider(robot, kStrikes[3], sparks);
    if (auto* animator = robot.GetComponent<Animator>(); animator && animator->runtimeAnimatorController)
        animator->runtimeAnimatorController = WithStrikes(*animator->runtimeAnimatorController);
    return combat;
}
