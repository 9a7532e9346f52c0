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
#include <string_view>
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

// Parameter names as ids: one id a name, the same in every controller.
int AnimatorParameterId(std::string_view name);      // made the first time a name is asked for
int KnownAnimatorParameterId(const std::string& name);  // -1: a name no one has asked for
const std::string& AnimatorParameterName(int id);

// A transition with its names resolved: the state it leads to (-1: the
// controller has none of that name), and its conditions' parameters by index (-1: missing).
struct AnimatorRoute {
    const AnimatorTransition* transition = nullptr;
    int to = -1;
    std::vector<int> conditionSlots;
};

// A controller's names resolved to indices, once for every animator that plays it.
struct AnimatorResolution {
    std::vector<int> parameterIds;  // the id of each parameter's name, in the controller's order
    std::vector<int> speedSlots;    // per state: the index of its speed parameter (-1: none)
    // Per state, the transitions that may leave it (its own and the any-state ones) in the
    // controller's order; and the any-state ones alone, for a state the controller lacks.
    std::vector<std::vector<AnimatorRoute>> leaving;
    std::vector<AnimatorRoute> fromAnyOnly;

    // The index of a parameter by its id, or -1.
    int Slot(int id) const {
        for (size_t i = 0; i < parameterIds.size(); ++i)
            if (parameterIds[i] == id) return static_cast<int>(i);
        return -1;
    }

private:
    friend class AnimatorController;
    const void* owner = nullptr;  // the controller it was made for (a copied controller makes its own)
    size_t sizes[3] = {0, 0, 0};  // parameters, states and transitions when it was made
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
    int StateIndex(const std::string& stateName) const;  // -1: no such state

    // The names resolved, made on first use and again once the controller has grown.
    const AnimatorResolution& Resolution() const;

private:
    mutable AnimatorResolution resolution_;
};
