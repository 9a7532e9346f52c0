/*
 * Keeps two lists, delayed calls and coroutine runs, and works through each when told the time.
 * Both must survive being changed by the code they run: delayed calls are walked by index and only
 * flagged when cancelled, while due coroutines are copied out first and checked again before each
 * resumption. A run leaves its list once it has finished or been stopped, but not while its body
 * is executing.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"

// ---- delayed calls ----------------------------------------------------------------

void Scheduler::Schedule(Component& owner, std::string operation, double due, float interval) {
    delayed_.push_back({&owner, std::move(operation), due, interval});
}

void Scheduler::Cancel(const Component& owner) {
    // Only flags the calls: erasing here would shift the indices of a RunDueCalls pass that is
    // under way. That pass erases the flagged ones at its end.
    for (auto& d : delayed_)
        if (d.owner == &owner) d.cancelled = true;
}

void Scheduler::Cancel(const Component& owner, const std::string& operation) {
    for (auto& d : delayed_)
        if (d.owner == &owner && d.operation == operation) d.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& d) { return d.owner == &owner && !d.cancelled; });
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& operation) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return d.owner == &owner && !d.cancelled && d.operation == operation;
    });
}

void Scheduler::RunDueCalls(double now) {
    size_t count = delayed_.size();  // calls scheduled now wait for a later pass
    for (size_t i = 0; i < count; ++i) {
        if (delayed_[i].cancelled || delayed_[i].due > now + kTimeEpsilon) continue;
        Component* owner = delayed_[i].owner;
        std::string op = delayed_[i].operation;
        // The entry is settled before the call, so a Cancel from inside the operation sticks. A
        // repeating call steps from its old due time, not from now, and runs at most once a pass:
        // due 1.0, interval 0.5, now 2.2 runs once and leaves 1.5 for the next pass.
        if (delayed_[i].interval > 0)
            delayed_[i].due += delayed_[i].interval;
        else
            delayed_[i].cancelled = true;
        owner->CallOperation(op);  // may push to delayed_: index, do not hold references
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

// ---- coroutines --------------------------------------------------------------------

CoroutineHandle Scheduler::Start(Component& owner, Coroutine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto run = std::make_shared<CoroutineRun>();
    run->root = h;
    run->resumePoint = h;
    run->owner = &owner;
    h.promise().run = run.get();
    // Listed before the first resumption, so a routine that ends without waiting is found and
    // collected by Resume.
    coroutines_.push_back(run);
    CoroutineHandle handle{run};
    Resume(*run);
    return handle;
}

// The caller must hold a shared_ptr to the run across this call, because the body may empty the
// list and the flags are still written afterwards.
void Scheduler::Resume(CoroutineRun& run) {
    run.wait = WaitKind::None;
    run.condition = nullptr;
    run.running = true;
    run.resumePoint.resume();
    run.running = false;
    if (run.finished || run.stopped) {
        for (auto& r : coroutines_)
            if (r.get() == &run) {
                // A reference to the list's own element would not survive the erase in Collect,
                // hence the copy.
                auto keep = r;
                Collect(keep);
                break;
            }
    }
}

void Scheduler::Collect(const std::shared_ptr<CoroutineRun>& run) {
    auto it = std::find(coroutines_.begin(), coroutines_.end(), run);
    if (it != coroutines_.end()) coroutines_.erase(it);
}

void Scheduler::Stop(const std::shared_ptr<CoroutineRun>& run) {
    run->stopped = true;
    // A routine that stops itself is only marked; Resume collects it once the body has returned
    // control.
    if (!run->running) Collect(run);
}

void Scheduler::StopAll(const Component& owner) {
    // Gathered first because Stop may erase from the list being walked.
    std::vector<std::shared_ptr<CoroutineRun>> mine;
    for (auto& r : coroutines_)
        if (r->owner == &owner) mine.push_back(r);
    for (auto& r : mine) Stop(r);
}

void Scheduler::ResumeDue(const Time::State& t, bool endOfFrame) {
    std::vector<std::pair<std::shared_ptr<CoroutineRun>, int>> due;
    for (auto& r : coroutines_) {
        if (r->finished || r->stopped || r->running) continue;
        bool ready = false;
        if (endOfFrame) {
            ready = r->wait == WaitKind::EndOfFrame;
        } else if (r->suspendedFrame < t.frameCount) {
            switch (r->wait) {
                case WaitKind::Scaled: ready = t.time + kTimeEpsilon >= r->until; break;
                case WaitKind::Realtime: ready = t.unscaledTime + kTimeEpsilon >= r->until; break;
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Until: ready = !r->condition || r->condition(); break;
                default: break;
            }
        }
        // The stamp packs frame and wait kind into one number: frame 10 with kind value 2 gives
        // 82. A run that was resumed meanwhile and waits anew in a later frame no longer matches.
        if (ready) due.emplace_back(r, r->suspendedFrame * 8 + static_cast<int>(r->wait));
    }
    for (auto& [run, stamp] : due) {
        // Skip a run that an earlier resumption stopped or already moved on.
        if (run->finished || run->stopped || run->running) continue;
        if (run->suspendedFrame * 8 + static_cast<int>(run->wait) != stamp) continue;
        Resume(*run);
    }
}

void Scheduler::Forget(const Component& owner) {
    StopAll(owner);
    Cancel(owner);
}

void Scheduler::Clear() { coroutines_.clear(); }
