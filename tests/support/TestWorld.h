// The test world: a world with a fixed frame step, stepping by frames or
// seconds, with the log captured and silenced, the analytics events captured,
// a preference store in a temporary directory, and named input pressed and
// released by script.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

class TestWorld {
public:
    explicit TestWorld(float frameStep = 1.0f / 60.0f, uint32_t seed = 1);
    ~TestWorld();

    std::unique_ptr<ServiceScope> services;  // first in, last out: the store outlives the world
    World world;
    LogCapture log;
    AnalyticsCapture analytics;

    PreferenceStore& Store() { return services->Store(); }

    // Builds objects as a scene does: awakening waits until `build` returns.
    void Build(const std::function<void()>& build) { world.Build(build); }
    GameObject& Create(const std::string& name, Transform* parent = nullptr) {
        return world.CreateObject(name, parent);
    }
    void Step(int frames = 1);
    // Runs frames until `seconds` of unscaled time have passed (rounded to whole frames).
    void StepSeconds(float seconds);
    // Runs frames until the condition holds or `maxFrames` pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    // Named on-screen controls, as a player's fingers would work them.
    void Press(const std::string& button);
    void Release(const std::string& button);
    void SetAxis(const std::string& axis, float value);
    // Presses, holds for `seconds` of frames, then releases (one more frame runs the release).
    void Hold(const std::string& button, float seconds);
};
