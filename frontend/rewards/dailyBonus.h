#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/DateTime.h"

// The older daily bonus: a ticket for each whole day since the last visit, counted when it is
// made. It shares "lastPlayed" with the calendar.
class dailyBonus : public engine::Component {
public:
    int NoOfReward = 0;
    double hours = 0.0;
    double hour = 0.0;
    double minute = 0.0;
    double second = 0.0;
    static inline platform::LocalTime currentTime{};
    static inline std::optional<platform::LocalTime> lastPlayedTime;
    static inline platform::LocalTime nextDay{};
    std::string lastPlayedstring;
    std::string nextDaystring;
    platform::TimeSpan timeDifference;
    platform::TimeSpan timeDiff24HrFt;

    // Pays a ticket per whole day in `hours`, when a day or more has passed.
    void grant();

private:
    void onCreate() override;
    void onEnable() override;
    // Each second: the time left until the next day's bonus.
    engine::Routine tick();
};
