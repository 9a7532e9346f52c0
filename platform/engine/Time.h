// The frame clock. Scaled time stands still at time scale 0; unscaled time
// always runs. Each world owns its clock and advances it once a frame; these
// statics read the current world's.
#pragma once

class Time {
public:
    static float deltaTime();          // scaled step of this frame
    static float unscaledDeltaTime();  // real step of this frame
    static float time();               // scaled seconds since the world began
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative scales read as 0
    static float fixedDeltaTime();          // the physics step, 0.02 s
    static float fixedTime();
    static int frameCount();
    static bool inFixedStep();  // true while the physics-step callbacks run

private:
    friend class World;
    friend class Scheduler;
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State fallback_;  // read while no world is current
    static State* state_;
};
