/*
 * Frees and hands over coroutine frames, and builds the wait records that a suspended routine
 * leaves in its promise for the world to test. A Routine owns its frame until release() passes it
 * on. Timed waits hold an absolute clock value, fixed when the wait is made.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// final_suspend still runs after this, so done turns true and a parent awaiting the routine goes
// on even when it failed.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    Log::error("routine failed: " + failure);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::startAsChildOf(RoutineWait& parentWait) {
    if (!handle_) {
        // An empty child has nothing to run, so the parent just waits a frame.
        parentWait = RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}, {}};
        return;
    }
    world().startChildRoutine(release(), parentWait);
}

WaitFor waitSeconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, Time::timeExact() + seconds, {}, {}}};
}

WaitFor waitRealSeconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, Time::realtimeExact() + seconds, {}, {}}};
}

WaitFor waitNextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}, {}}}; }

WaitFor waitPhysicsStep() {
    // Made at 7 steps, the wait ends when the count reaches 8.
    return {RoutineWait{RoutineWait::Kind::PhysicsStep, static_cast<double>(world().clock.physicsSteps), {}, {}}};
}

WaitFor waitUntil(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(predicate), {}}};
}

}  // namespace engine
