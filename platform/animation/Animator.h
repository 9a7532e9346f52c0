// Plays an AnimatorController on its object: parameters, the current state
// and its playhead, transitions and clip events. The animation module steps
// every enabled animator once a frame after the per-frame callbacks, on game
// time (or unscaled time, as updateMode says) times `speed` times the state's
// speed. The state and parameters stay as they were across a disable.
//
// In a step, the animator first takes the transitions whose conditions hold
// (a trigger a transition uses is consumed by it), then advances the
// playhead; every event the playhead passes calls its named operation on the
// object's components (GameObject::SendMessage).
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    float speed = 1;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  // unscaled: plays on in a pause

    // Parameters by name. An unknown name is one log line per name and no change (or 0, false).
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at a normalized time (0 = its start). An unknown state is a log line and no change.
    void Play(const std::string& stateName, float normalizedTime = 0);
    // A jump in this model: there is no pose to blend, so the fade is not timed.
    void CrossFade(const std::string& stateName, float transitionDuration) { Play(stateName); }

    const std::string& CurrentStateName() const { return state_; }
    bool IsInState(const std::string& stateName) const { return state_ == stateName; }
    // Seconds into the current state's clip, and the same over its length (past 1 when it holds at the end).
    float CurrentStateTime() const { return stateTime_; }
    float CurrentNormalizedTime() const;
    // How many times the current state has been entered since the animator began.
    int StateEntries(const std::string& stateName) const;

    // Runs the animator forward by this many seconds (before `speed`); the module calls it.
    void Step(float seconds);
    // Calls an event's operation now, as the playhead would.
    void FireEvent(const AnimationEvent& event);
    void FireEvent(const std::string& functionName, OpArg parameter = {});
    // Back to the default state with every parameter at its default.
    void Rebind();

    static void Publish(Publisher<Animator>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value* Param(const std::string& name, const char* action);
    const Value* Param(const std::string& name) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TakeTransition();
    void Enter(const std::string& stateName, float normalizedTime);
    void FireEventsBetween(const AnimatorState& state, float from, float to, bool includeFrom);
    void Init();

    std::map<std::string, Value> params_;
    std::string state_;
    float stateTime_ = 0;
    bool freshEntry_ = true;  // events at the entry time still fire
    std::map<std::string, int> entries_;
    int entryCount_ = 0;  // every entry into any state, so an event can tell a jump happened
    mutable std::set<std::string> reported_;
    const AnimatorController* initialisedFor_ = nullptr;
};
