#pragma once

#include "platform/core/routine_frames.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class AsyncOperation;
class Component;
class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for before it resumes.
enum class WaitKind {
    Frames,       // resume at the routine step of a later frame
    Seconds,      // scaled time
    RealSeconds,  // unscaled time
    FixedStep,    // after the next physics step
    EndOfFrame,
    Until,        // a condition, tested once a frame
    Child,        // another routine ends
    Operation,    // an async operation completes
};

struct Wait {
    WaitKind kind = WaitKind::Frames;
    int frames = 1;
    double until = 0;  // absolute time for the second-based waits
    float seconds = 0;
    std::function<bool()> condition;
    std::uint64_t child = 0;
    std::shared_ptr<AsyncOperation> operation;
};

// Return type of a frame-stepped routine (a C++20 coroutine). Created
// suspended; Component::StartCoroutine runs its first segment at once.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        // Frames come from the free lists: a routine started every landing allocates nothing.
        static void* operator new(std::size_t size) { return routine_frames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { routine_frames::Give(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, {}); }
    [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(handle_); }

    // `co_await Child()` runs the child as its own routine of the same owner and
    // resumes when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

// Stops one running routine; empty handles are harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const noexcept { return id != 0; }
};

namespace detail {
// Suspends with `wait` unless `ready` says the wait is already over.
struct WaitAwaiter {
    Wait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter WaitFrames(int frames = 1);
inline detail::WaitAwaiter NextFrame() { return WaitFrames(1); }
detail::WaitAwaiter WaitSeconds(float seconds);
detail::WaitAwaiter WaitRealSeconds(float seconds);
detail::WaitAwaiter WaitFixedStep();
detail::WaitAwaiter WaitEndOfFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

struct Routine::ChildAwaiter {
    Routine child;
    std::uint64_t childId = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

}  // namespace platform
