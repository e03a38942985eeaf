#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, PhysicsStep, Until, Child };
    Kind kind = Kind::None;
    double until = 0.0;             // Seconds / RealSeconds: the clock value to reach
    std::function<bool()> predicate;  // Until
    std::shared_ptr<bool> childDone;  // Child
};

// A routine is a C++20 coroutine owned by the component that starts it:
//   engine::Routine fade() { co_await wait(1.5f); ... }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        std::string failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await child()` inside a routine runs the child as a routine of the same component and
    // resumes the parent once the child has finished.
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const noexcept {}

private:
    void startAsChildOf(RoutineWait& parentWait);
    Handle handle_;
};

// Awaitables; Component offers them as wait(), waitRealtime(), nextFrame(), nextPhysicsStep(), until().
struct WaitFor {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

WaitFor waitSeconds(float seconds);
WaitFor waitRealSeconds(float seconds);
WaitFor waitNextFrame();
WaitFor waitPhysicsStep();
WaitFor waitUntil(std::function<bool()> predicate);

template <class P>
void Routine::await_suspend(std::coroutine_handle<P> parent) {
    startAsChildOf(parent.promise().wait);
}

}  // namespace engine
