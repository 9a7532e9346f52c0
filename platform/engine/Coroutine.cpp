/*
 * Passes control between nested sequences and records what a suspended run waits for. Parent and
 * child share one CoroutineRun, whose resumePoint follows the innermost frame: down when a child
 * is awaited, back up when it ends. Only the outermost frame's end marks the run finished.
 */
#include "platform/engine/Coroutine.h"

#include "platform/engine/Time.h"

CoroutineRun::~CoroutineRun() {
    // A suspended parent frame still holds the Coroutine it awaits, so destroying the root frees
    // nested frames too.
    if (root) root.destroy();
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.run) p.run->resumePoint = p.continuation;
        return p.continuation;
    }
    if (p.run) p.run->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.run = parent.promise().run;
    child.continuation = parent;
    if (child.run) child.run->resumePoint = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Coroutine::Handle h) noexcept {
    CoroutineRun* run = h.promise().run;
    // Without a run nothing is recorded, so no scheduler would resume this frame.
    if (!run) return;
    run->resumePoint = h;
    run->wait = kind;
    run->suspendedFrame = Time::frameCount();
    run->condition = condition;
    if (kind == WaitKind::Scaled) run->until = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::Realtime) run->until = Time::unscaledTimeAsDouble() + seconds;
}

bool CoroutineHandle::IsRunning() const {
    auto r = run_.lock();
    return r && !r->finished && !r->stopped;
}
