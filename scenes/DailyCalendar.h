#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The four days of the login calendar in `panel` (the lobby's "DailyBonusPanel"): for each day its
// reward text ("day1RewardText"), claim button ("day1Get"), video button ("day1Double") and claimed
// marker ("done1"), days 2 to 4 also their countdown ("day2TimerText" in "day2Countdown"); the
// wallet in "Text_Coins". The calendar itself, `DailyRewardSystem`, goes on an object of its own
// under `host`, active from the load.
void addDailyCalendar(engine::Object& panel, engine::Object& host);

}  // namespace scenes
