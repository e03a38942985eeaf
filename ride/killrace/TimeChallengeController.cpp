/*
 * Carries a race through its lobby stages, with its state kept in the store under the killrace
 * keys. Opening the invitation already draws and stores the opponents, StartTimeRace adds the
 * finish time, and a refusal discards the record again. CheckTimeRaceResult later grows the
 * opponents up to the finish, shows the standings and discards the race. The refusal counters are
 * static, so they outlast a single controller.
 */
#include "ride/killrace/TimeChallengeController.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/ResourceManager.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

namespace {
// These statics outlive any controller and have to be put back by hand; the two limits are left as
// they are.
const engine::StaticReset resetTimeChallengeController{[] {
    TimeChallengeController::Instance.reset();
    TimeChallengeController::refuseTimes = 0;
    TimeChallengeController::waitCountSinceLastRefuse = 0;
}};

engine::KeyValueStore& store() { return engine::App::current().store(); }

bool online() { return platform::systemInfo().online(); }

std::string nowText() { return platform::formatDateTime(platform::now()); }
}  // namespace

void TimeChallengeController::onCreate() {
    Instance = this;
    if (!store().hasKey(killrace::kHaveFinishedKey)) store().setInt(killrace::kHaveFinishedKey, 0);
}

void TimeChallengeController::onDestroy() { engine::clearIfSelf(Instance, this); }

void TimeChallengeController::onFrame() {
    // The base refreshes the result window's buttons, so this call must stay in the override.
    KillRaceResult::onFrame();
    if (startRaceBtn && timeChallengeInvitation && timeChallengeInvitation->activeSelf())
        startRaceBtn->setInteractable(online());
}

bool TimeChallengeController::IsInTimeRace() { return killrace::isInTimeRace(); }

bool TimeChallengeController::HaveFinishedTimeRace() const { return store().getInt(killrace::kHaveFinishedKey, 0) != 0; }

// ---------------------------------------------------------------- the invitation

bool TimeChallengeController::OpenTimeRaceInvitation() {
    if (!online() || IsInTimeRace()) return false;
    // After a refusal, with a limit of 3, the next two openings return false and the third invites
    // again. Openings while offline or during a race return earlier and are not counted. Once
    // refuseTimes reaches its own limit no invitation follows until the counters are reset.
    if (refuseTimes > 0) {
        if (refuseTimes >= maxRefuseTimes) return false;
        if (++waitCountSinceLastRefuse < maxWaitCountAfterRefuse) return false;
        waitCountSinceLastRefuse = 0;
    }
    drawOpponents();
    if (timeChallengeInvitation) timeChallengeInvitation->setActive(true);
    return true;
}

void TimeChallengeController::drawOpponents() {
    // Asked first because it may draw and store the player's avatar, which the opponents must not
    // share.
    const int h = GetHeadIconIndex(false);
    if (yourIcon) yourIcon->setSprite(ResourceManager::GetInstance().GetHeadSprite(h));
    const int avatars = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
    // The player's avatar takes one from the supply only if it lies inside the list: with 5
    // avatars and a player using number 3, at most 4 opponents can be drawn.
    const int own = h >= 1 && h <= avatars ? 1 : 0;
    // Only as many opponents as there are other avatars to give them.
    const std::size_t wanted = std::min<std::size_t>(fakePlayersIcon.size(), static_cast<std::size_t>(avatars - own));
    std::vector<int> drawn;
    // Draws again on a repeat or on the player's own avatar. The loop can finish because wanted
    // never exceeds the number of avatars allowed.
    while (drawn.size() < wanted) {
        const int index = engine::Random::Range(0, avatars);
        // Drawn indices are 0-based and h is 1-based, hence the added one.
        if (index + 1 == h || std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;
        drawn.push_back(index);
    }
    const std::string now = nowText();
    std::vector<RacePlayerData> opponents;
    // Each opponent starts with no kills and the present time, from which later growth is
    // measured.
    for (const int index : drawn) opponents.emplace_back(index, 0, now, false);
    store().setString(killrace::kFinishTimeKey, "");
    killrace::writeOpponents(opponents);
    store().setInt(killrace::kKillsKey, 0);
    store().setString(killrace::kLastUpdateKey, now);
    for (std::size_t i = 0; i < fakePlayersIcon.size() && i < drawn.size(); ++i) showHead(fakePlayersIcon[i], drawn[i]);
}

void TimeChallengeController::StartTimeRace() {
    // Offline or without the map chooser nothing changes, and the invitation stays open.
    if (!online() || !MapChoosePlane::Instance) return;
    refuseTimes = 0;
    waitCountSinceLastRefuse = 0;
    // With raceTimeInMin at 30, a race started at 10:00 finishes at 10:30.
    store().setString(killrace::kFinishTimeKey, platform::formatDateTime(platform::addMinutes(platform::now(), raceTimeInMin)));
    if (timeChallengeInvitation) timeChallengeInvitation->setActive(false);
    MapChoosePlane::Instance->ShowMapChoosePlane();
}

void TimeChallengeController::CloseTimeRaceInvitation(bool accept) {
    if (!accept) {
        ++refuseTimes;
        // The opponents were stored when the invitation opened, so refusing has to remove them.
        // Accepting through this method only hides the invitation; StartTimeRace does the
        // starting.
        killrace::discardRace();
    }
    if (timeChallengeInvitation) timeChallengeInvitation->setActive(false);
}

// ---------------------------------------------------------------- the result

bool TimeChallengeController::CheckTimeRaceResult() {
    if (!IsInTimeRace() || !online()) return false;
    const auto finish = killrace::finishTime();
    // SetTimeRaceResult dereferences both values without checking, so a race that does not read
    // back is dropped here.
    if (!finish || !killrace::readOpponents()) {
        killrace::discardRace();
        return false;
    }
    if (!killrace::hasEnded(*finish, platform::now())) return false;
    SetTimeRaceResult();
    // Must follow SetTimeRaceResult, which still reads the race's keys. Discarding makes the
    // result appear only once.
    killrace::discardRace();
    return true;
}

void TimeChallengeController::SetTimeRaceResult() {
    std::vector<RacePlayerData> opponents = *killrace::readOpponents();
    const int kills = store().getInt(killrace::kKillsKey, 0);
    const int h = GetHeadIconIndex(false);
    const platform::LocalTime finish = *killrace::finishTime();
    const std::string now = nowText();
    // Growth runs from the first opponent's stored time to the finish, not to the present: last
    // stored at 10:20 with a finish at 10:30 gives 10 minutes, even if the lobby opens at noon.
    const double m = opponents.empty() ? 0.0
                                       : platform::TimeSpan::between(*platform::parseDateTime(opponents.front().lastUpdateTime),
                                                                     finish)
                                             .totalMinutes();
    // Zero or less means the opponents were already brought up to the finish or past it, so they
    // are shown as stored.
    if (m > 0.0) {
        killrace::grow(opponents, static_cast<float>(m * killrace::kGrowthPerMinute), now);
        killrace::sortByKills(opponents);
        if (opponents.size() >= 4) {
            // Single precision on purpose: 3.3f times 30 is 99, not 98.
            const int pace = static_cast<int>(minKillPerMin * static_cast<float>(raceTimeInMin));
            // Index 3 is the fourth-best opponent after sorting; its final kills are set to the
            // pace whether it was ahead or behind.
            if (opponents[3].kills != pace) {
                opponents[3].kills = pace;
                opponents[3].lastUpdateTime = now;
            }
        }
        for (RacePlayerData& each : opponents) each.lastUpdateTime = now;
        killrace::writeOpponents(opponents);
    }
    // standings works with 0-based avatar ids like the opponents', and showHead adds the one back.
    showResult(killrace::standings(opponents, h - 1, kills, store().getString(killrace::kLastUpdateKey, "")));
}
