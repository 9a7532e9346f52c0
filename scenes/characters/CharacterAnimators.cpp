/*
 * Builds the tiger's state machine and puts it on a tiger object. The states and transitions are
 * laid out first, then AnimateStates looks up TigerClips by state name and gives each state its
 * clip, so state names and clip names have to agree. Ground speed picks between standing, walking
 * and running, while triggers start the attack and the death.
 */
#include "scenes/characters/CharacterAnimators.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MoveSpeedParameter.h"
#include "platform/engine/GameObject.h"
#include "scenes/characters/CharacterClips.h"

namespace {
using Param = AnimatorControllerParameterType;
constexpr float kTigerWalks = 0.3f, kTigerRuns = 4.5f;  // m/s
}  // namespace

std::shared_ptr<AnimatorController> MakeTigerAnimatorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Tiger";
    c->AddParameter("MoveSpeed", Param::Float);
    c->AddParameter("Speed", Param::Float);
    c->AddParameter("Action", Param::Trigger);
    c->AddParameter("Death", Param::Trigger);
    // The lengths match those in TigerSpecs; change both together.
    c->AddState("Idle", 2.4f, true);
    c->AddState("Walk", 1.0f, true);
    c->AddState("Run", 0.55f, true);
    c->AddState("Attack", 0.9f);
    c->AddState("Dead", 1.2f);
    c->defaultState = "Idle";
    c->AddAnyStateTransition("Dead").If("Death");
    c->AddAnyStateTransition("Attack").If("Action");
    c->AddTransition("Attack", "Idle").ExitTime(1.0f).Blend(0.2f);
    c->AddTransition("Idle", "Walk").Greater("MoveSpeed", kTigerWalks);
    c->AddTransition("Walk", "Idle").Less("MoveSpeed", kTigerWalks).Blend(0.25f);
    c->AddTransition("Walk", "Run").Greater("MoveSpeed", kTigerRuns).Blend(0.2f);
    c->AddTransition("Run", "Walk").Less("MoveSpeed", kTigerRuns).Blend(0.2f);
    // Comes last, because it visits only the states already added and looks for a MoveSpeed
    // parameter that must exist by then.
    AnimateStates(*c, TigerClips(), "MoveSpeed");
    return c;
}

void AnimateTiger(GameObject& tiger) {
    auto& animator = tiger.AddComponent<Animator>();
    animator.runtimeAnimatorController = MakeTigerAnimatorController();
    tiger.AddComponent<MoveSpeedParameter>();
}
