#include "platform/animation/AnimatorController.h"

#include <algorithm>

AnimatorState& AnimatorState::AddEvent(float time, std::string functionName, OpArg parameter) {
    // Kept in time order, so events passed in one step fire in clip order.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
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

const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty())
        if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}
