// Delayed calls of named operations (Invoke, InvokeRepeating) and coroutines.
// Delayed calls run on scaled game time; coroutines resume on the waits they
// yield (scaled or real seconds, the next frame, a condition, the frame's end).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Time.h"

class Component;

class Scheduler {
public:
    // Sums of frame steps land a hair short of round times.
    static constexpr double kTimeEpsilon = 1e-6;

    void Schedule(Component& owner, std::string operation, double due, float interval);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, const std::string& operation);
    bool IsInvoking(const Component& owner) const;
    bool IsInvoking(const Component& owner, const std::string& operation) const;
    // The calls due by `now`; calls scheduled meanwhile wait for a later pass.
    void RunDueCalls(double now);

    // Runs the routine to its first wait; the owner must be able to run it.
    CoroutineHandle Start(Component& owner, Coroutine routine);
    void Stop(const std::shared_ptr<CoroutineRun>& run);
    void StopAll(const Component& owner);
    // The runs whose waits are over (the ones waiting for the frame's end, when `endOfFrame`).
    void ResumeDue(const Time::State& clock, bool endOfFrame);

    // The owner is going: its calls and coroutines end.
    void Forget(const Component& owner);
    void Clear();

private:
    struct DelayedCall {
        Component* owner;
        std::string operation;
        double due;
        float interval;  // 0: once
        bool cancelled = false;
    };
    void Resume(CoroutineRun& run);
    void Collect(const std::shared_ptr<CoroutineRun>& run);

    std::vector<DelayedCall> delayed_;
    std::vector<std::shared_ptr<CoroutineRun>> coroutines_;
};
