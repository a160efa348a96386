#pragma once
// Routines for behaviours: C++20 coroutines that wait seconds, frames, a condition or the
// next fixed step. They are owned by the scheduler, bound to the component that started them,
// and die when its object is deactivated or destroyed.
//
//   Coroutine Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct WaitState {
    enum class Kind { None, NextFrame, Seconds, RealtimeSeconds, Frames, Until, FixedUpdate };
    Kind kind = Kind::None;
    double until = 0;  // game or real time at which Seconds / RealtimeSeconds resumes
    int frameTarget = 0;
    std::function<bool()> condition;
};

class Coroutine {
public:
    struct promise_type {
        WaitState wait;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Base of the awaitables: stores what to wait for in the promise and suspends.
struct WaitAwaitable {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Resume after at least `seconds` of game time (never while time is frozen).
WaitAwaitable WaitForSeconds(float seconds);
WaitAwaitable WaitForSecondsRealtime(float seconds);
// Resume in the frame `frames` frames from now (1 = the next frame).
WaitAwaitable WaitFrames(int frames);
inline WaitAwaitable NextFrame() { return WaitFrames(1); }
WaitAwaitable WaitUntil(std::function<bool()> condition);
inline WaitAwaitable WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
WaitAwaitable WaitForFixedUpdate();

}  // namespace engine
