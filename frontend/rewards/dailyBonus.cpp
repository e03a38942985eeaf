/*
 * Turns the time since the stored last visit into tickets when the component is made, then keeps a
 * once-a-second reading of the time left until the next bonus date. onCreate() loads or seeds the
 * two stored dates and leaves the elapsed time in hours, which grant() reads. The tick routine
 * later reuses hours for the time left, so what it means depends on which of the two wrote it
 * last.
 */
#include "frontend/rewards/dailyBonus.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Statics.h"
#include "framework/save/MoneyMath.h"
#include "frontend/widgets/SaveStore.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

namespace {
// The statics belong to the class and outlive a single component, so they are put back to their
// initial values here.
const engine::StaticReset resetDailyBonus{[] {
    dailyBonus::currentTime = {};
    dailyBonus::lastPlayedTime = std::nullopt;
    dailyBonus::nextDay = {};
}};

constexpr const char* kTick = "tick";

engine::KeyValueStore& store() { return engine::App::current().store(); }

// A date that does not read back counts as missing.
std::optional<platform::LocalTime> storedTime(const char* key) {
    if (!store().hasKey(key)) return std::nullopt;
    return platform::parseDateTime(store().getString(key, ""));
}
}  // namespace

void dailyBonus::onCreate() {
    NoOfReward = 0;
    const platform::LocalTime now = platform::now();
    currentTime = now;
    if (const auto next = storedTime("nextDate")) {
        nextDay = *next;
    } else {
        nextDay = platform::addDays(now, 1);
        store().setString("nextDate", platform::formatDateTime(nextDay));
    }
    nextDaystring = platform::formatDateTime(nextDay);
    lastPlayedTime = storedTime("lastPlayed");
    if (lastPlayedTime) {
        lastPlayedstring = platform::formatDateTime(*lastPlayedTime);
        timeDifference = platform::TimeSpan::between(*lastPlayedTime, now);
        hours = timeDifference.totalHours();
    } else {
        // A first visit counts as exactly one day: 24 / 24 gives 1, so grant() pays one ticket.
        hours = 24.0;
        lastPlayedstring = platform::formatDateTime(now);
        store().setString("lastPlayed", lastPlayedstring);
        SaveStore();
    }
    grant();
}

void dailyBonus::onEnable() {
    // Stopping the named routine first keeps a second enable from leaving two ticks running side
    // by side.
    stopRoutine(kTick);
    startRoutine(tick(), kTick);
}

void dailyBonus::grant() {
    // The part day is cut off: 50 hours pay 2 tickets, 23.9 pay none. A clock set back gives
    // negative hours, which fail the test below.
    NoOfReward = static_cast<int>(std::trunc(hours / 24.0));
    if (hours >= 24.0 && NoOfReward >= 1) {
        const platform::LocalTime now = platform::now();
        store().setString("giveBonus", "true");
        store().setString("nextDate", platform::formatDateTime(platform::addDays(now, 1)));
        // The count restarts from now, so the 2 hours left over from 50 are not carried on. A
        // visit under 24 hours leaves this date alone, and the gap keeps growing.
        store().setString("lastPlayed", platform::formatDateTime(now));
        // The sum is made in long long, so it cannot overflow an int before it is clamped.
        store().setInt("Tickets", money_math::clamped(static_cast<long long>(store().getInt("Tickets", 0)) + NoOfReward));
    } else {
        store().setString("giveBonus", "false");
    }
}

engine::Routine dailyBonus::tick() {
    for (;;) {
        co_await wait(1.f);
        currentTime = platform::now();
        timeDiff24HrFt = platform::TimeSpan::between(currentTime, nextDay);
        hours = timeDiff24HrFt.totalHours();
        hour = timeDiff24HrFt.hours();
        minute = timeDiff24HrFt.minutes();
        second = timeDiff24HrFt.seconds();
        if (timeDiff24HrFt.totalMilliseconds() <= 0) grant();
    }
}
