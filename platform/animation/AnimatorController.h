// The description of an animation state machine, built by the scene and
// shared by every animator that plays it: parameters with their defaults,
// states with a clip length, events and the keyframed motion they pose the
// body with, and transitions between them, each with the time the pose takes
// to blend from the old state's motion into the new one's.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Punch", AnimatorControllerParameterType::Trigger);
//   c->AddState("Idle", 1.0f, true);
//   c->AddState("Punch", 0.5f).AddEvent(0.1f, "ActivatePunchCollider").AddEvent(0.3f, "DeactivatePunchCollider");
//   c->AddTransition("Idle", "Punch").If("Punch");
//   c->AddTransition("Punch", "Idle").ExitTime(1.0f);
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/Reflection.h"

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A named operation called on the animated object when the clip's playhead passes `time` seconds.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    OpArg parameter;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // the clip's length in seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    // The pose over the state's playhead (sampled at its normalized time); none: the rest pose.
    std::shared_ptr<const AnimationClip> motion;
    // When set, the state plays at `speed` times the parameter over `speedReference`:
    // a walk clip authored at 1.6 m/s plays twice as fast at 3.2 m/s, so feet keep to the ground.
    std::string speedParameter;
    float speedReference = 1;

    AnimatorState& AddEvent(float time, std::string functionName, OpArg parameter = {});
    AnimatorState& Motion(std::shared_ptr<const AnimationClip> clip) {
        motion = std::move(clip);
        return *this;
    }
    AnimatorState& SpeedFrom(std::string parameter, float reference) {
        speedParameter = std::move(parameter);
        speedReference = reference;
        return *this;
    }
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the state (1 = its clip's end)
    bool canTransitionToSelf = false;  // for transitions from any state
    float duration = 0.12f;            // seconds the pose blends from the old state into the new

    // Trigger or bool true; bool false; float or int comparisons.
    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    // Waits until the state reaches this normalized time.
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Blend(float seconds) {
        duration = seconds;
        return *this;
    }
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;  // the first is the default state unless set
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    // The Add calls return the new entry for chaining; the reference holds until the next Add of its kind.
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, float length, bool loop = false);
    // From a state, or from any state when `from` is empty.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }

    const AnimatorState* FindState(const std::string& stateName) const;
    const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;
    const AnimatorState* DefaultState() const;
};
