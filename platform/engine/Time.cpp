/*
 * Answers clock reads from whichever state state_ points to, at first the fallback, so reads work
 * before a world takes over. During a fixed step, deltaTime and time switch to the physics clock,
 * so the same callback code works in both kinds of step.
 */
#include "platform/engine/Time.h"

Time::State Time::fallback_;
Time::State* Time::state_ = &Time::fallback_;

float Time::deltaTime() { return state_->inFixedStep ? state_->fixedDeltaTime : state_->deltaTime; }
float Time::unscaledDeltaTime() { return state_->unscaledDeltaTime; }
float Time::time() { return static_cast<float>(state_->inFixedStep ? state_->fixedTime : state_->time); }
double Time::timeAsDouble() { return state_->time; }
float Time::unscaledTime() { return static_cast<float>(state_->unscaledTime); }
double Time::unscaledTimeAsDouble() { return state_->unscaledTime; }
float Time::timeScale() { return state_->timeScale; }
// NaN fails the comparison too and becomes 0.
void Time::SetTimeScale(float scale) { state_->timeScale = scale > 0 ? scale : 0; }
float Time::fixedDeltaTime() { return state_->fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(state_->fixedTime); }
int Time::frameCount() { return state_->frameCount; }
bool Time::inFixedStep() { return state_->inFixedStep; }
