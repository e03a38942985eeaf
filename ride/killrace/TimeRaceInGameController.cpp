/*
 * Keeps a race moving during a ride, using the same stored record as the lobby. Knock-outs raise
 * the player's count, and each level end with a race on grows the opponents from their last stored
 * time to now and stores them again, so the next growth continues from there. Both the standings
 * and the final result pass through readable() first, which is what lets the later steps
 * dereference the finish time and the opponents unchecked. Showing the final result discards the
 * race.
 */
#include "ride/killrace/TimeRaceInGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/media/Animation.h"
#include "engine/ui/Image.h"
#include "framework/save/MoneyMath.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "ride/level/endlessmodeGraphics.h"

engine::Ref<TimeRaceInGameController> TimeRaceInGameController::Instance;

namespace {
const engine::StaticReset resetTimeRaceInGameController{[] { TimeRaceInGameController::Instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }

bool online() { return platform::systemInfo().online(); }

// The first opponent's time stands for the whole list. The result is negative when `to` lies
// before it, and an empty list gives 0, so nothing grows.
double minutesFromFirst(const std::vector<killrace::RacePlayerData>& opponents, platform::LocalTime to) {
    if (opponents.empty()) return 0.0;
    return platform::TimeSpan::between(*platform::parseDateTime(opponents.front().lastUpdateTime), to).totalMinutes();
}
}  // namespace

bool TimeRaceInGameController::IsInTimeRace() { return killrace::isInTimeRace(); }

void TimeRaceInGameController::IncreaseKill() {
    // Adding in long long avoids overflow at the largest int before the sum is clamped back. No
    // check for a race is made here: both keys are written whenever this is called.
    store().setInt(killrace::kKillsKey, money_math::clamped(static_cast<long long>(store().getInt(killrace::kKillsKey, 0)) + 1));
    store().setString(killrace::kLastUpdateKey, platform::formatDateTime(platform::now()));
}

// More than a query: a race that does not read back is discarded, so callers ask IsInTimeRace
// first.
bool TimeRaceInGameController::readable() {
    if (killrace::finishTime() && killrace::readOpponents()) return true;
    killrace::discardRace();
    return false;
}

// ---------------------------------------------------------------- the standings at a level end

void TimeRaceInGameController::ShowLevelFinishedResult() {
    // No connection is needed here, unlike for the final result; offline the places show a
    // substitute picture.
    if (!IsInTimeRace() || !readable()) return;
    UpdateTimeRaceLevelFinishedResult();
    if (timeRaceLevelFinished) timeRaceLevelFinished->setActive(true);
}

void TimeRaceInGameController::HideLevelFinishedResult() {
    if (timeRaceLevelFinished) timeRaceLevelFinished->setActive(false);
}

void TimeRaceInGameController::UpdateTimeRaceLevelFinishedResult() {
    std::vector<RacePlayerData> opponents = *killrace::readOpponents();
    const int kills = store().getInt(killrace::kKillsKey, 0);
    const int h = GetHeadIconIndex(false);
    const platform::LocalTime now = platform::now();
    const std::string nowText = platform::formatDateTime(now);
    killrace::grow(opponents, static_cast<float>(minutesFromFirst(opponents, now) * killrace::kGrowthPerMinute), nowText);
    killrace::sortByKills(opponents);
    if (opponents.size() >= 4) {
        // Time passed is the race's length less what remains: with 20 of 30 minutes left, 10 have
        // passed.
        const double elapsed = raceTimeInMin - platform::TimeSpan::between(now, *killrace::finishTime()).totalMinutes();
        // The pace in double with the single-precision 3.3: ten minutes make 32, not 33.
        const double paced = std::trunc(elapsed * static_cast<double>(minKillPerMin));
        // Converting a double outside the int range is undefined, and a changed device clock can
        // make the elapsed time huge, so the value is limited before the cast.
        const int pace = static_cast<int>(std::clamp(paced, -2e9, 2e9));
        RacePlayerData& fourth = opponents[3];
        // The fourth may run up to two kills ahead of the pace: at a pace of 32, counts of 32 to
        // 34 stay, while 31 or 35 becomes 32.
        if (fourth.kills < pace || static_cast<long long>(fourth.kills) > static_cast<long long>(pace) + 2) {
            fourth.kills = pace;
            fourth.lastUpdateTime = nowText;
        }
    }
    killrace::writeOpponents(opponents);

    const auto placed = killrace::standings(opponents, h - 1, kills, store().getString(killrace::kLastUpdateKey, ""));
    const bool connected = online();
    // The head list sets the number of places; the label and animation lists may be shorter and
    // are checked on their own.
    for (std::size_t i = 0; i < levelPlayersHead.size(); ++i) {
        const bool filled = i < placed.size();
        const bool you = filled && placed[i].isLocalPlayer;
        if (levelPlayersHead[i]) {
            levelPlayersHead[i]->object().setActive(filled);
            // Offline, filled places show noInternetImg, with neither label nor cheer, so the
            // player's own place is not given away.
            if (filled && connected) showHead(levelPlayersHead[i], placed[i].headId);
            else if (filled) levelPlayersHead[i]->setSprite(noInternetImg);
        }
        // Set on every pass, so a label left from earlier standings disappears when the player
        // moves to another place.
        if (i < levelYouLabel.size() && levelYouLabel[i]) levelYouLabel[i]->setActive(connected && you);
        if (connected && you && i < levelPlayerAnimation.size() && levelPlayerAnimation[i]) levelPlayerAnimation[i]->play();
    }
}

// ---------------------------------------------------------------- the final result

bool TimeRaceInGameController::CheckTimeRaceResult() {
    if (!IsInTimeRace() || !online() || !readable()) return false;
    // A race still running stays recorded and is checked again at a later call.
    if (!killrace::hasEnded(*killrace::finishTime(), platform::now())) return false;
    SetTimeRaceResult();
    SetPrizeModelVisible(true);
    if (timeRaceResult) timeRaceResult->setActive(true);
    // Last, because SetTimeRaceResult reads the keys this removes.
    killrace::discardRace();
    return true;
}

void TimeRaceInGameController::SetTimeRaceResult() {
    std::vector<RacePlayerData> opponents = *killrace::readOpponents();
    const int kills = store().getInt(killrace::kKillsKey, 0);
    const int h = GetHeadIconIndex(false);
    // Measured to the finish, not to now. If level-end standings were already stored after the
    // finish this is not positive, and the opponents keep their stored kills.
    const double m = minutesFromFirst(opponents, *killrace::finishTime());
    if (m > 0.0) {
        // Grown but neither sorted nor held to the pace before they are stored.
        killrace::grow(opponents, static_cast<float>(m * killrace::kGrowthPerMinute), platform::formatDateTime(platform::now()));
        killrace::writeOpponents(opponents);
    }
    showResult(killrace::standings(opponents, h - 1, kills, store().getString(killrace::kLastUpdateKey, "")));
}

void TimeRaceInGameController::CloseTimeRaceResult() {
    // The base hides the window and stops the countdown before the models go and the level, if
    // there is one, continues with its ad recommendation.
    KillRaceResult::CloseTimeRaceResult();
    SetPrizeModelVisible(false);
    if (endlessmodeGraphics* level = endlessmodeGraphics::instance.get()) level->ShowAdHighlyRecommented();
}

void TimeRaceInGameController::SetPrizeModelVisible(bool show) {
    for (const auto& model : prizeModel)
        if (model) model->setActive(show);
}
