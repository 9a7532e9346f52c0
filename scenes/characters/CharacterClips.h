// The characters' animation clips, in one place (CharacterClips.cpp): keyed
// tables for the humanoid bodies and the tiger of CharacterBodies.h, each
// clip named after the state that plays it.
//
// Angles follow the engine's frame: a limb hangs along -y, so a negative
// pitch (about x) swings it forward and a positive one back; a knee bends
// with a positive pitch, an elbow with a negative one.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Mathf.h"
#include "scenes/characters/CharacterBodies.h"

class AnimationClip;
class Animator;
class AnimatorController;

struct ClipSet {
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    // The clips that carry the character along, with the move speed (m/s)
    // each was keyed for: a state playing one follows the speed parameter at
    // that rate, so the feet keep to the ground.
    std::map<std::string, float> keyedSpeeds;
};

// Every humanoid clip by state name: Idle, Walk, Run, Sprint, Jump, Fall
// (also "Airborne"), Land, the combo's Punch, StrikeKick, PunchB and
// BigKick, the special moves (Kick, GroundSmash, JumpSmash, FireBall,
// BlastAttack, BeamAttack, RunSmash, EffectRoar, MagicEffect, TornadoEffect,
// SharkEffect), RifleShoot (also "Shoot"), Reload, Hurt, Dead, GetUp, Dance, Drive and Ride.
const ClipSet& HumanoidClips();
// The tiger's: Idle, Walk, Run, Attack, Dead.
const ClipSet& TigerClips();

// Gives every state of `controller` whose name has a clip in `clips` that
// clip as its motion; the walking states follow `speedParameter` when the
// controller has it.
void AnimateStates(AnimatorController& controller, const ClipSet& clips, const std::string& speedParameter = "Speed");

// An actor of a staged set: a humanoid of `kind` under `parent` at the local
// place `at`, turned `heading` degrees and scaled `scale`, with an animator
// playing `controller`.
Animator& HumanoidActor(const std::string& name, Transform& parent,
                        const std::shared_ptr<AnimatorController>& controller, BodyKind kind, int scheme, Vector3 at,
                        float heading, float scale = 1);
