/*
 * Plays a controller's states on one object: parameters drive the transitions, and the current
 * state's clip moves the object's parts. Step takes at most one transition, advances the blend and
 * the state time, then fires the events passed; ApplyPose samples the clips and writes the parts
 * when something changed since its last write. Parameter values lie in params_ in the controller's
 * order, so the slots it resolves index them directly. Step, ApplyPose, Play, CrossFade and the
 * parameter calls begin with Init, which adapts to a replaced or grown controller. Event receivers
 * may change the state in the middle of a step.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {
using Kind = AnimatorControllerParameterType;
constexpr float kTimeEpsilon = 1e-5f;  // sums of frame steps land a hair short of round times

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}
}  // namespace

int Animator::ParameterId(std::string_view name) { return AnimatorParameterId(name); }

// ---- life cycle ------------------------------------------------------------------

void Animator::Awake() { Init(); }

void Animator::OnEnable() {
    Init();
    gameObject->world().GetModule<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() { gameObject->world().GetModule<AnimationSystem>().Remove(*this); }

// Cheap when nothing changed, so callers run it freely. Another controller resets parameters,
// state and blend, but parts_ stays: its rest poses were taken before this animator moved those
// parts, and taking them again would record an animated pose as the rest pose.
void Animator::Init() {
    const AnimatorController* c = runtimeAnimatorController.get();
    if (c) c->Resolution();  // first: it gives the controller's names their ids
    if (c == initialisedFor_) {
        if (c && params_.size() != c->parameters.size()) TakeNewParameters();
        return;
    }
    initialisedFor_ = c;
    params_.clear();
    state_.clear();
    stateIndex_ = -1;
    stateTime_ = 0;
    previousState_.clear();
    previousIndex_ = -1;
    blendDuration_ = 0;
    bindings_.clear();  // the clips belong to the controller
    poseDirty_ = true;
    if (!c) return;
    TakeNewParameters();
    if (const AnimatorState* s = c->DefaultState()) Enter(s->name, 0);
}

// The controller's parameters this animator does not hold yet start at their
// defaults (a controller grown after it began); those it holds keep their values.
void Animator::TakeNewParameters() {
    const auto& parameters = runtimeAnimatorController->parameters;
    // Values match parameters by position: with 3 held and 5 in the controller, the loop appends
    // numbers 3 and 4. After a shrink the positions can no longer be trusted, so all values return
    // to their defaults.
    if (params_.size() > parameters.size()) params_.clear();  // shrunk: start again
    for (size_t i = params_.size(); i < parameters.size(); ++i) {
        const AnimatorControllerParameter& p = parameters[i];
        params_.push_back(Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

void Animator::Rebind() {
    // Forgetting the controller makes Init treat the present one as new: default parameters,
    // default state, no blend. The entry counts go on.
    initialisedFor_ = nullptr;
    Init();
}

// ---- parameters ------------------------------------------------------------------

int Animator::Slot(int id) const {
    return runtimeAnimatorController ? runtimeAnimatorController->Resolution().Slot(id) : -1;
}

void Animator::Warn(int id, const std::string* name, const std::string& what) const {
    const std::string& shown = name ? *name : AnimatorParameterName(id);
    // One warning per name for this animator, whatever the complaint: a call repeated each frame
    // must not flood the log.
    if (reported_.insert(shown).second)
        Debug::LogWarning("Animator '" + gameObject->name + "': parameter '" + shown + "' " + what);
}

Animator::Value* Animator::Param(int id, const char* action, const std::string* name) {
    // Init comes before the slot lookup so that params_ is as long as the controller's list. The
    // returned pointer holds until params_ next changes size.
    Init();
    if (int slot = Slot(id); slot >= 0) return &params_[slot];
    Warn(id, name, std::string("does not exist (") + action + ")");
    return nullptr;
}

// The cast is needed because even a read may have to initialise the animator first.
const Animator::Value* Animator::Param(int id) const { return const_cast<Animator*>(this)->Param(id, "read"); }

Animator::Value* Animator::Param(const std::string& name, const char* action) {
    Init();  // first: a grown controller's new names get their ids there
    // The name goes along so that a warning shows the caller's own text instead of one looked up
    // by id.
    return Param(KnownAnimatorParameterId(name), action, &name);
}

const Animator::Value* Animator::Param(const std::string& name) const {
    return const_cast<Animator*>(this)->Param(name, "read");
}

// Passes v through if its type is among `kinds`. Null stays null without a second warning, since
// Param has already reported the missing name.
Animator::Value* Animator::OfKind(Value* v, std::initializer_list<AnimatorControllerParameterType> kinds) const {
    if (!v) return nullptr;
    for (auto kind : kinds)
        if (kind == v->type) return v;
    // v must point into params_: its distance from the start is the slot, so a value at params_[2]
    // finds its id at parameterIds[2].
    const int id = runtimeAnimatorController->Resolution().parameterIds[v - params_.data()];
    Warn(id, nullptr, std::string("is a ") + TypeName(v->type));  // one log line per name
    return nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = OfKind(Param(name, "SetFloat"), {Kind::Float})) v->f = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = OfKind(Param(name, "SetInteger"), {Kind::Int})) v->i = value;
}

void Animator::SetBool(const std::string& name, bool value) {
    // A trigger is accepted too, as it keeps its flag in the same field; setting it to false
    // equals ResetTrigger.
    if (Value* v = OfKind(Param(name, "SetBool"), {Kind::Bool, Kind::Trigger})) v->b = value;
}

void Animator::SetTrigger(const std::string& name) {
    // The flag stays up until a transition that tests it is taken or it is reset. Setting it twice
    // before that still counts once.
    if (Value* v = OfKind(Param(name, "SetTrigger"), {Kind::Trigger})) v->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = OfKind(Param(name, "ResetTrigger"), {Kind::Trigger})) v->b = false;
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Param(name);
    return v ? v->f : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = Param(name);
    return v ? v->i : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = Param(name);
    return v && v->b;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    const Value* v = Param(name);
    // Unlike GetBool, this is false for a plain Bool parameter that is true.
    return v && v->type == Kind::Trigger && v->b;
}

bool Animator::HasParameter(const std::string& name) const {
    const_cast<Animator*>(this)->Init();
    // Asks for the slot directly instead of through Param, so testing for a missing parameter logs
    // nothing.
    return Slot(KnownAnimatorParameterId(name)) >= 0;
}

// The overloads by id follow the same kind rules and spare the lookup by name; a warning gets its
// name from the id.
void Animator::SetFloat(int id, float value) {
    if (Value* v = OfKind(Param(id, "SetFloat"), {Kind::Float})) v->f = value;
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = OfKind(Param(id, "SetBool"), {Kind::Bool, Kind::Trigger})) v->b = value;
}

void Animator::SetTrigger(int id) {
    if (Value* v = OfKind(Param(id, "SetTrigger"), {Kind::Trigger})) v->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Value* v = OfKind(Param(id, "ResetTrigger"), {Kind::Trigger})) v->b = false;
}

float Animator::GetFloat(int id) const {
    const Value* v = Param(id);
    return v ? v->f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const Value* v = Param(id);
    return v && v->b;
}

bool Animator::HasParameter(int id) const {
    const_cast<Animator*>(this)->Init();
    return Slot(id) >= 0;
}

// ---- states ----------------------------------------------------------------------

void Animator::FollowStateName() {
    // The state's name is a published field: a write to it moves the animator there.
    const auto& states = runtimeAnimatorController->states;
    // Comparing the cached index's name spares a search while nothing has changed, and also
    // notices a states list that was reordered.
    if (stateIndex_ >= 0 && stateIndex_ < static_cast<int>(states.size()) && states[stateIndex_].name == state_)
        return;
    // Only the index follows the written name. State time, blend and entry counts stay as they
    // are, unlike a move through Enter.
    stateIndex_ = runtimeAnimatorController->StateIndex(state_);
}

const AnimatorState* Animator::StateAt(int index) const {
    if (!runtimeAnimatorController || index < 0) return nullptr;
    const auto& states = runtimeAnimatorController->states;
    return index < static_cast<int>(states.size()) ? &states[index] : nullptr;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    Init();
    if (!runtimeAnimatorController || !runtimeAnimatorController->FindState(stateName)) {
        Debug::LogWarning("Animator '" + gameObject->name + "': state '" + stateName + "' could not be found");
        return;
    }
    // Playing the current state again restarts it. Play with 0.5 on a state of 2 seconds starts it
    // at 1 second.
    Enter(stateName, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float transitionDuration) {
    Init();
    if (!runtimeAnimatorController || !runtimeAnimatorController->FindState(stateName)) {
        Play(stateName);  // the same log line
        return;
    }
    Enter(stateName, 0, transitionDuration);
}

// The one place where a state is entered, for Play, CrossFade, transitions and the default state.
// An unknown name still becomes the current state, but with index -1, so Step and ApplyPose find
// nothing to play.
void Animator::Enter(const std::string& stateName, float normalizedTime, float blendSeconds) {
    const AnimatorState* s = runtimeAnimatorController->FindState(stateName);
    // The old state must be saved before the fields below are overwritten. Only one old state is
    // kept: entering with a blend during another blend fades from the newer state alone. The first
    // entry has nothing to fade from.
    if (blendSeconds > 0 && !state_.empty()) {
        previousState_ = state_;
        previousIndex_ = stateIndex_;
        previousTime_ = stateTime_;
        blendTime_ = 0;
        blendDuration_ = blendSeconds;
    } else {
        blendDuration_ = 0;
    }
    poseDirty_ = true;
    state_ = stateName;
    stateIndex_ = s ? runtimeAnimatorController->StateIndex(stateName) : -1;
    stateTime_ = s ? normalizedTime * s->length : 0;
    // Lets the next moving step include an event that lies exactly at the entry time.
    freshEntry_ = true;
    entries_[stateName]++;
    // FireEventsBetween compares this total to notice that a receiver entered a state, even the
    // same one again.
    entryCount_++;
}

float Animator::CurrentNormalizedTime() const {
    const AnimatorState* s = StateAt(stateIndex_);
    // Not wrapped: 5 seconds into a looping state of 2 seconds gives 2.5. An exit time of 0.9
    // therefore stays passed in later loops.
    return s && s->length > 0 ? stateTime_ / s->length : 0.0f;
}

int Animator::StateEntries(const std::string& stateName) const {
    auto it = entries_.find(stateName);
    return it == entries_.end() ? 0 : it->second;
}

// All conditions must hold, and an empty list holds.
bool Animator::ConditionsHold(const AnimatorRoute& route) const {
    const std::vector<AnimatorCondition>& conditions = route.transition->conditions;
    for (size_t k = 0; k < conditions.size(); ++k) {
        const AnimatorCondition& c = conditions[k];
        // A condition on a parameter the controller lacks blocks the transition. TakeTransition
        // relies on this when it indexes params_ with the slots afterwards.
        if (route.conditionSlots[k] < 0) return false;
        const Value& v = params_[route.conditionSlots[k]];
        float number = v.type == Kind::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            // The threshold is cut to a whole number: 2.9 compares as 2.
            case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorResolution& resolved = runtimeAnimatorController->Resolution();
    // Without a valid current state, only the transitions from any state can apply.
    const auto& leaving = stateIndex_ >= 0 ? resolved.leaving[stateIndex_] : resolved.fromAnyOnly;
    // Order decides: the first route that passes every test is taken, and the rest wait for a
    // later step.
    for (const AnimatorRoute& route : leaving) {
        const AnimatorTransition& t = *route.transition;
        const bool fromAny = t.from.empty();
        const bool toSelf = route.to >= 0 ? route.to == stateIndex_ : t.to == state_;
        if (fromAny && toSelf && !t.canTransitionToSelf) continue;
        // The tolerance keeps a rounding error from delaying the exit by a frame: 0.899995 already
        // passes an exit time of 0.9.
        if (t.hasExitTime && CurrentNormalizedTime() + kTimeEpsilon < t.exitTime) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every step
        if (!ConditionsHold(route)) continue;
        // The triggers this transition used are spent, however often they were set.
        for (int slot : route.conditionSlots)
            if (params_[slot].type == Kind::Trigger) params_[slot].b = false;
        Enter(t.to, 0, t.duration);
        return true;
    }
    return false;
}

void Animator::Step(float seconds) {
    Init();
    if (!runtimeAnimatorController || state_.empty()) return;
    FollowStateName();
    // Before the time advances, so a state entered here already plays this step's seconds. The
    // state is looked up afterwards because the transition may have changed it.
    TakeTransition();
    const AnimatorState* s = StateAt(stateIndex_);
    if (!s) return;
    if (blendDuration_ > 0) {
        // The old state plays on under the blend.
        if (const AnimatorState* old = StateAt(previousIndex_))
            previousTime_ += seconds * speed * old->speed * PlaybackRate(previousIndex_);
        // The blend runs at the animator's speed, without the state's own speed or rate: at speed
        // 2, a blend of 0.2 seconds is over after 0.1.
        blendTime_ += seconds * speed;
        if (blendTime_ >= blendDuration_) blendDuration_ = 0;
        poseDirty_ = true;
    }
    float dt = seconds * speed * s->speed * PlaybackRate(stateIndex_);
    // A standing animator fires no events and keeps freshEntry_, so an event at the entry time
    // waits for the first step that moves.
    if (dt <= 0) return;
    poseDirty_ = true;
    float from = stateTime_;
    // The flag is read and cleared, and the time advanced, before any event fires. A receiver may
    // call Enter, which sets both anew; changing them afterwards would spoil the new state's
    // start.
    bool includeFrom = freshEntry_;
    freshEntry_ = false;
    stateTime_ += dt;
    FireEventsBetween(*s, from, stateTime_, includeFrom);
}

// The factor a parameter puts on a state's speed: with a reference of 2, a value of 3 plays at
// 1.5. Negative values count as 0, so the state stands still. The index must be valid; Step checks
// it through StateAt.
float Animator::PlaybackRate(int stateIndex) {
    const AnimatorState& state = runtimeAnimatorController->states[stateIndex];
    if (state.speedParameter.empty()) return 1;
    const int slot = runtimeAnimatorController->Resolution().speedSlots[stateIndex];
    // A speed parameter the controller lacks: the log line of a missing name, once.
    Value* v = slot >= 0 ? &params_[slot] : Param(state.speedParameter, "speed of a state");
    if (!v || state.speedReference <= 0) return 1;
    float value = v->type == Kind::Int ? static_cast<float>(v->i) : v->f;
    return std::max(value, 0.0f) / state.speedReference;
}

float Animator::BlendWeight() const {
    // The current state's share of the pose: 0 shows the old state, 1 the new one, also when no
    // blend runs.
    return blendDuration_ > 0 ? Mathf::Clamp01(blendTime_ / blendDuration_) : 1.0f;
}

// ---- pose ------------------------------------------------------------------------

const std::vector<int>& Animator::Bind(const AnimationClip& clip) {
    auto found = bindings_.find(&clip);
    if (found != bindings_.end()) return found->second;
    std::vector<int>& bound = bindings_[&clip];
    for (const ClipTrack& track : clip.tracks) {
        int index = -1;
        // Clips share the parts. Reusing an entry keeps the rest pose taken when the part was
        // first bound; taking it again for a second clip would capture the pose the first one
        // wrote.
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].path == track.path) index = static_cast<int>(i);
        if (index < 0) {
            if (Transform* t = gameObject->transform.Find(track.path)) {
                index = static_cast<int>(parts_.size());
                parts_.push_back({track.path, t->gameObject, t->LocalPosition(), t->LocalRotation()});
            } else if (reported_.insert("part " + track.path).second) {
                Debug::LogWarning("Animator '" + gameObject->name + "': clip '" + clip.name + "' moves '" +
                                  track.path + "', which the object does not have");
            }
        }
        // A missing part is stored as -1, so that bound[i] keeps belonging to track i.
        bound.push_back(index);
    }
    return bound;
}

void Animator::Sample(const AnimatorState& state, float stateTime, std::vector<Quaternion>& rotations,
                      std::vector<Vector3>& offsets) {
    // Parts this clip does not move get no turn and no offset, which means their rest pose. In a
    // blend, a part moved by one clip alone thus eases to or from rest.
    rotations.assign(parts_.size(), Quaternion(1, 0, 0, 0));
    offsets.assign(parts_.size(), Vector3(0));
    if (!state.motion) return;
    const AnimationClip& clip = *state.motion;
    const std::vector<int>& bound = bindings_[&clip];
    // The clip is stretched to the state's length: 1 second into a state of 2 seconds is 0.5,
    // which in a clip of 1 second is its time 0.5.
    float t = clip.TimeAt(state.length > 0 ? stateTime / state.length : 0);
    // Tracks added to the clip after it was bound have no entry in `bound` and are left out.
    for (size_t i = 0; i < clip.tracks.size() && i < bound.size(); ++i) {
        if (bound[i] < 0) continue;
        rotations[bound[i]] = clip.tracks[i].RotationAt(t);
        offsets[bound[i]] = clip.tracks[i].OffsetAt(t);
    }
}

void Animator::ApplyPose() {
    Init();
    // Repeated calls write the parts once per change. An animator skipped by the caller stays
    // dirty and writes its latest pose when its turn comes.
    if (!poseDirty_ || !runtimeAnimatorController) return;
    poseDirty_ = false;
    FollowStateName();
    const AnimatorState* current = StateAt(stateIndex_);
    if (!current) return;
    const AnimatorState* previous = blendDuration_ > 0 ? StateAt(previousIndex_) : nullptr;
    // Bind first: binding may add parts, and both samples must cover them all.
    if (current->motion) Bind(*current->motion);
    if (previous && previous->motion) Bind(*previous->motion);
    if (parts_.empty()) return;
    Sample(*current, stateTime_, rotations_, offsets_);
    float w = 1;
    if (previous) {
        Sample(*previous, previousTime_, previousRotations_, previousOffsets_);
        w = BlendWeight();
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        GameObject* part = parts_[i].object.get();
        // The entry stays in the list, since the bindings refer to parts by index.
        if (!part) continue;
        Quaternion r = rotations_[i];
        Vector3 o = offsets_[i];
        if (previous) {
            // Both samples are still relative to the rest pose here; the rest pose is added once,
            // after the blend.
            r = Quat::Slerp(previousRotations_[i], r, w);
            o = previousOffsets_[i] + (o - previousOffsets_[i]) * w;
        }
        // The key's turn applies within the part's rest orientation, while the offset is added to
        // the local position as it is, not turned by the rest rotation.
        part->transform.SetLocalRotation(parts_[i].restRotation * r);
        part->transform.SetLocalPosition(parts_[i].restPosition + o);
    }
}

// ---- events ----------------------------------------------------------------------

void Animator::FireEventsBetween(const AnimatorState& state, float from, float to, bool includeFrom) {
    if (state.events.empty() || state.length <= 0) return;
    int entry = entryCount_;
    // An event fires when the playhead passes it: in (from, to], or [from, to]
    // right after entering the state. A looping clip passes each event once a loop.
    int firstLoop = state.loop ? static_cast<int>(std::floor((from - kTimeEpsilon) / state.length)) : 0;
    // With length 1 and a step from 0.9 to 1.3, loops 0 and 1 are searched: an event at 0.2 is
    // behind in loop 0 and fires at 1.2 in loop 1. Without looping, only loop 0 counts.
    int lastLoop = state.loop ? static_cast<int>(std::floor((to + kTimeEpsilon) / state.length)) : 0;
    for (int loop = std::max(firstLoop, 0); loop <= lastLoop; ++loop) {
        for (const AnimationEvent& e : state.events) {
            float at = loop * state.length + e.time;
            // The same tolerance at both ends keeps an event from firing twice: one at 0.5 fires
            // in a step ending at 0.499995, and the next step, starting there, asks for more than
            // 0.500005.
            bool after = includeFrom ? at + kTimeEpsilon >= from : at > from + kTimeEpsilon;
            if (!after || at > to + kTimeEpsilon) continue;
            FireEvent(e);
            if (entryCount_ != entry || !IsActiveAndEnabled()) return;  // the event moved the animator on
        }
    }
}

void Animator::FireEvent(const AnimationEvent& event) {
    // Unlike the parameter warnings, this one is logged at each firing without a receiver.
    if (!gameObject->SendMessage(event.functionName, event.parameter))
        Debug::LogWarning("AnimationEvent '" + event.functionName + "' on '" + gameObject->name + "' has no receiver");
}

void Animator::FireEvent(const std::string& functionName, OpArg parameter) {
    // Fires an event directly, outside the playhead; the time of 0 is not read on this path.
    FireEvent(AnimationEvent{0, functionName, std::move(parameter)});
}

void Animator::Publish(Publisher<Animator>& p) {
    using ByName = void (Animator::*)(const std::string&);
    // The cast picks the overloads by name, since those by id share the method names. Publishing
    // state_ is what makes FollowStateName necessary.
    p.Op("SetTrigger", static_cast<ByName>(&Animator::SetTrigger))
        .Op("ResetTrigger", static_cast<ByName>(&Animator::ResetTrigger))
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("state", &Animator::state_);
}
