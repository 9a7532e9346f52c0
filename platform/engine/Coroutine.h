// Timed sequences as C++20 coroutines. A sequence returns Coroutine and waits with
//   co_await WaitForSeconds(2.5f);         scaled game time
//   co_await WaitForSecondsRealtime(1);    unscaled time
//   co_await NextFrame();                  the next frame
//   co_await WaitForEndOfFrame();          the end of this frame
//   co_await WaitUntil([&] { return done; });
//   co_await OtherSequence();              runs it to its end first
// A component starts one with StartCoroutine; it runs at once up to its first wait.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

class Component;

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until };

// One started sequence, as the scheduler sees it.
struct CoroutineRun {
    std::coroutine_handle<> resumePoint;  // the innermost suspended frame
    std::coroutine_handle<> root;         // the outermost frame; destroying it ends all
    WaitKind wait = WaitKind::None;
    double until = 0;
    int suspendedFrame = 0;
    std::function<bool()> condition;
    Component* owner = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    ~CoroutineRun();
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        CoroutineRun* run = nullptr;
        std::coroutine_handle<> continuation;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // game code throws nothing
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept;
    Coroutine(const Coroutine&) = delete;
    ~Coroutine();

    // Awaiting a sequence from another runs it as a child of the same run.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

    // Hands the frame over to a run (StartCoroutine).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// Suspends the calling frame with a wait that the scheduler resolves.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept;
    void await_resume() noexcept {}
};

inline WaitAwaiter WaitForSeconds(float s) { return {WaitKind::Scaled, s, {}}; }
inline WaitAwaiter WaitForSecondsRealtime(float s) { return {WaitKind::Realtime, s, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> c) { return {WaitKind::Until, 0, std::move(c)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> c) {
    return {WaitKind::Until, 0, [c = std::move(c)] { return !c(); }};
}

// What StartCoroutine returns; StopCoroutine takes it. Empty once the run ends.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<CoroutineRun> run) : run_(std::move(run)) {}
    bool IsRunning() const;
    std::shared_ptr<CoroutineRun> Run() const { return run_.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<CoroutineRun> run_;
};
