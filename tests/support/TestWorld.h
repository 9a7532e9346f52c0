// The test world: a world with a fixed frame step, stepping by frames or
// seconds, with the log captured and silenced.
#pragma once
#include <functional>

#include "platform/engine/Engine.h"

class TestWorld {
public:
    explicit TestWorld(float frameStep = 1.0f / 60.0f, uint32_t seed = 1);
    ~TestWorld();

    World world;
    LogCapture log;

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

};
