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
//
// The pose: each state's motion (a keyframed clip) is sampled at its
// playhead onto the parts below the object that the clip's tracks name; for
// a transition's blend time the old state keeps playing and its pose is
// mixed into the new one's. Parts a clip does not move rest as they were
// built. The pose is written when a frame is drawn (the app calls
// AnimationSystem::ApplyPoses), so a headless run pays nothing for it;
// AlwaysAnimate writes it every step, for code that reads the parts.
//
// Parameters are reached by name or by id (ParameterId): an id is the same
// for a name in every animator, so a component that writes a parameter every
// frame looks its id up once. The animator resolves its controller's names
// (parameters, states, transitions) to indices when it starts playing it, so
// a step compares numbers, not strings.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    float speed = 1;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  // unscaled: plays on in a pause
    AnimatorCullingMode cullingMode = AnimatorCullingMode::CullUpdateTransforms;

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

    // The id of a parameter name, the same in every animator (made the first time a name is asked for).
    static int ParameterId(std::string_view name);
    // Parameters by id: the calls above without the look-up by name, with the same log lines.
    void SetFloat(int id, float value);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(int id) const;
    bool GetBool(int id) const;
    bool HasParameter(int id) const;

    // Jumps to a state at a normalized time (0 = its start). An unknown state is a log line and no change.
    void Play(const std::string& stateName, float normalizedTime = 0);
    // Jumps to a state as Play does, blending the pose from the old state over the duration.
    void CrossFade(const std::string& stateName, float transitionDuration);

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
    // Writes the current pose onto the parts (nothing when it has not moved since the last write).
    void ApplyPose();
    // How far the current blend has come, 0..1 (1: no blend running).
    float BlendWeight() const;

    static void Publish(Publisher<Animator>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value* Param(int id, const char* action, const std::string* name = nullptr);
    const Value* Param(int id) const;
    Value* Param(const std::string& name, const char* action);
    const Value* Param(const std::string& name) const;
    int Slot(int id) const;
    void Warn(int id, const std::string* name, const std::string& what) const;
    // The value when it is of one of these kinds; another kind is a log line (once a name) and none.
    Value* OfKind(Value* v, std::initializer_list<AnimatorControllerParameterType> kinds) const;
    void TakeNewParameters();
    void FollowStateName();
    const AnimatorState* StateAt(int index) const;
    bool ConditionsHold(const AnimatorRoute& route) const;
    bool TakeTransition();
    void Enter(const std::string& stateName, float normalizedTime, float blendSeconds = 0);
    float PlaybackRate(int stateIndex);
    // Track index to part index (-1: the object has no such part) for a clip, bound once.
    const std::vector<int>& Bind(const AnimationClip& clip);
    void Sample(const AnimatorState& state, float stateTime, std::vector<Quaternion>& rotations,
                std::vector<Vector3>& offsets);
    void FireEventsBetween(const AnimatorState& state, float from, float to, bool includeFrom);
    void Init();

    // What a step reads comes first, side by side: a city steps a thousand animators a frame.
    const AnimatorController* initialisedFor_ = nullptr;
    std::vector<Value> params_;  // one a parameter of the controller, in its order
    int stateIndex_ = -1;        // state_ in the controller's states (-1: none)
    float stateTime_ = 0;
    bool freshEntry_ = true;  // events at the entry time still fire
    bool poseDirty_ = true;
    // The blend out of the previous state.
    int previousIndex_ = -1;
    float previousTime_ = 0;
    float blendTime_ = 0, blendDuration_ = 0;
    std::string state_;
    std::string previousState_;

    std::map<std::string, int> entries_;
    int entryCount_ = 0;  // every entry into any state, so an event can tell a jump happened
    mutable std::set<std::string> reported_;

    // The parts the clips move, with the pose they were built in.
    struct Part {
        std::string path;
        Ref<GameObject> object;
        Vector3 restPosition{0};
        Quaternion restRotation{1, 0, 0, 0};
    };
    std::vector<Part> parts_;
    std::map<const AnimationClip*, std::vector<int>> bindings_;
    std::vector<Quaternion> rotations_, previousRotations_;  // scratch, reused each write
    std::vector<Vector3> offsets_, previousOffsets_;
};
