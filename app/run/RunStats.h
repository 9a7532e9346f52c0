// A line in the log each game minute of a run: how many objects the world
// holds and how much memory the process has resident, so a long run (a soak)
// shows whether either grows with game time.
#pragma once

class World;

class RunStats {
public:
    // After each frame, at the run's unscaled time.
    void AfterFrame(const World& world, double now);

    // The process's resident memory in MB (0 where the system does not say).
    static double ResidentMegabytes();

private:
    double nextReport_ = 60;
};
