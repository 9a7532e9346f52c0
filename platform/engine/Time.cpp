#include "platform/engine/Time.h"

Time::State Time::state;

float Time::deltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime; }
float Time::unscaledDeltaTime() { return state.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(state.inFixedStep ? state.fixedTime : state.time); }
double Time::timeAsDouble() { return state.time; }
float Time::unscaledTime() { return static_cast<float>(state.unscaledTime); }
double Time::unscaledTimeAsDouble() { return state.unscaledTime; }
float Time::timeScale() { return state.timeScale; }
void Time::SetTimeScale(float scale) { state.timeScale = scale > 0 ? scale : 0; }
float Time::fixedDeltaTime() { return state.fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(state.fixedTime); }
int Time::frameCount() { return state.frameCount; }
bool Time::inFixedStep() { return state.inFixedStep; }
