/*
 * Builds a controller out of parameters, states and transitions that refer to each other by name,
 * then turns those names into indices so playback can compare integers. Parameter names get their
 * ids from one table shared by the whole program. Resolution() draws on that table and on
 * StateIndex, and keeps its result inside the controller until the number of entries changes. The
 * routes it returns point into the controller's own transitions, so the controller has to outlive
 * their use.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <unordered_map>

namespace {
// Every parameter name asked for, by id.
struct ParameterNames {
    // The two members mirror each other: ids[name] is the position of that name in names. Entries
    // are not removed, so an id stays valid once given.
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Built on the first call, so code that runs during static initialisation can ask for ids too.
ParameterNames& Names() {
    static ParameterNames table;
    return table;
}
}  // namespace

int AnimatorParameterId(std::string_view name) {
    ParameterNames& table = Names();
    std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    // The next free position becomes the id: the first name gets 0, the second 1. The key is
    // copied into names before it is moved into the map; the other order would store an emptied
    // string.
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

// Looks without adding, so asking about a name does not make the table grow.
int KnownAnimatorParameterId(const std::string& name) {
    const auto& ids = Names().ids;
    auto it = ids.find(name);
    return it == ids.end() ? -1 : it->second;
}

// An id outside the table, such as the -1 for an unknown name, gives "?". Use the reference before
// new names are added, since a growing vector may move its strings.
const std::string& AnimatorParameterName(int id) {
    static const std::string unknown = "?";
    const auto& names = Names().names;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : unknown;
}

AnimatorState& AnimatorState::AddEvent(float time, std::string functionName, OpArg parameter) {
    // Kept in time order, so events passed in one step fire in clip order.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    // The search finds the first event later than `time`, so events with equal times keep the
    // order they were added in: with events at 0.1 and 0.3, another at 0.1 goes between them.
    events.insert(at, {time, std::move(functionName), std::move(parameter)});
    return *this;
}

namespace {
AnimatorTransition& AddCondition(AnimatorTransition& t, AnimatorConditionMode mode, std::string parameter, float threshold) {
    t.conditions.push_back({mode, std::move(parameter), threshold});
    return t;
}
}  // namespace

AnimatorTransition& AnimatorTransition::If(std::string p) { return AddCondition(*this, AnimatorConditionMode::If, std::move(p), 0); }
AnimatorTransition& AnimatorTransition::IfNot(std::string p) {
    return AddCondition(*this, AnimatorConditionMode::IfNot, std::move(p), 0);
}
AnimatorTransition& AnimatorTransition::Greater(std::string p, float threshold) {
    return AddCondition(*this, AnimatorConditionMode::Greater, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string p, float threshold) {
    return AddCondition(*this, AnimatorConditionMode::Less, std::move(p), threshold);
}
// The integer is kept in the float threshold, which is exact for whole numbers up to 16777216 in
// size.
AnimatorTransition& AnimatorTransition::Equals(std::string p, int value) {
    return AddCondition(*this, AnimatorConditionMode::Equals, std::move(p), static_cast<float>(value));
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string p, int value) {
    return AddCondition(*this, AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(value));
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string paramName, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool loop) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
    for (const AnimatorControllerParameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// A default name that matches no state falls back to the first state, so null means the controller
// has no states.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty())
        if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

// FindState returns an address inside `states`, so subtracting the start gives the index. Where
// two states share a name, the first wins.
int AnimatorController::StateIndex(const std::string& stateName) const {
    const AnimatorState* s = FindState(stateName);
    return s ? static_cast<int>(s - states.data()) : -1;
}

const AnimatorResolution& AnimatorController::Resolution() const {
    AnimatorResolution& r = resolution_;
    // A copied controller also copies this cache, whose routes still point into the source's
    // transitions; the owner check makes the copy build its own. Only counts are compared, so
    // names should be settled before the first call.
    if (r.owner == this && r.sizes[0] == parameters.size() && r.sizes[1] == states.size() &&
        r.sizes[2] == transitions.size())
        return r;
    // The ids come first because Slot() searches them for the speed parameters and conditions
    // below.
    r.parameterIds.clear();
    for (const AnimatorControllerParameter& p : parameters) r.parameterIds.push_back(AnimatorParameterId(p.name));
    r.speedSlots.assign(states.size(), -1);
    for (size_t i = 0; i < states.size(); ++i)
        if (!states[i].speedParameter.empty()) r.speedSlots[i] = r.Slot(AnimatorParameterId(states[i].speedParameter));
    r.leaving.assign(states.size(), {});
    r.fromAnyOnly.clear();
    // One pass in controller order keeps own and any-state transitions interleaved as they were
    // added. With A to B, any to C, A to D, state A gets all three in that order and B gets only
    // the one to C.
    for (const AnimatorTransition& t : transitions) {
        AnimatorRoute route{&t, StateIndex(t.to), {}};
        for (const AnimatorCondition& condition : t.conditions)
            route.conditionSlots.push_back(r.Slot(AnimatorParameterId(condition.parameter)));
        if (t.from.empty()) {
            // Every state gets a copy, the target itself included; canTransitionToSelf is not
            // looked at here.
            for (auto& leaving : r.leaving) leaving.push_back(route);
            r.fromAnyOnly.push_back(std::move(route));
        } else if (int from = StateIndex(t.from); from >= 0) {
            // A transition whose source name matches no state goes into no list, so it is never
            // offered.
            r.leaving[from].push_back(std::move(route));
        }
    }
    r.owner = this;
    r.sizes[0] = parameters.size();
    r.sizes[1] = states.size();
    r.sizes[2] = transitions.size();
    return r;
}
