/*
 * Derives the local time as a base plus the unscaled engine time elapsed since a reference
 * reading, so nothing has to tick per frame.
 */
#include "platform/WallClock.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace platform {

LocalTime HeadlessWallClock::defaultStart() { return *makeLocalTime(2025, 6, 1, 12, 0, 0); }

HeadlessWallClock::HeadlessWallClock(LocalTime start) : base_(start) {}

double HeadlessWallClock::realtime() { return engine::App::exists() ? engine::Time::realtimeExact() : 0.0; }

LocalTime HeadlessWallClock::now() const {
    return base_ + std::chrono::milliseconds{std::llround((realtime() - baseRealtime_) * 1000.0)};
}

void HeadlessWallClock::set(LocalTime t) {
    base_ = t;
    baseRealtime_ = realtime();
}

// Moves only the base; time elapsed since the reference reading still counts on top.
void HeadlessWallClock::advance(double seconds) { base_ = addSeconds(base_, seconds); }

}  // namespace platform
