#pragma once
#include "platform/DateTime.h"
#include "platform/Service.h"

namespace platform {

// The device's local date and time: the only source of "now" for the game.
class WallClock : public Service {
public:
    virtual LocalTime now() const = 0;
};

// A clock that reads a set local time when the App starts and then runs with the engine's
// unscaled time, so a pause (time scale 0) does not stop it and a run replays exactly. Tests set
// or advance it.
class HeadlessWallClock : public WallClock {
public:
    // 2025-06-01 12:00:00 unless told otherwise.
    static LocalTime defaultStart();

    // `start` is the time at the App's start, whenever the clock itself is made.
    explicit HeadlessWallClock(LocalTime start = defaultStart());

    LocalTime now() const override;
    // From this moment the clock reads `t`, and runs on from there.
    void set(LocalTime t);
    void advance(double seconds);


private:
    static double realtime();
    LocalTime base_;
    double baseRealtime_ = 0.0;
};

}  // namespace platform
