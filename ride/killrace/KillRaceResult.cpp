/*
 * Settles the final standings into a prize level and lets the player raise and take that prize.
 * showResult fills the places and sets currPrizeLevel, the state the highlight, the buttons and
 * the prize taking all work from; a completed reward video may raise it. Taking the prize writes
 * the prize and its end time to the store, and the countdown reads the end back from there, so the
 * store and not this component owns a won prize.
 */
#include "ride/killrace/KillRaceResult.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/ResourceManager.h"
#include "framework/save/ArchiveData.h"
#include "platform/Callback.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "services/ads/AdSourcesManager.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

bool videoReady() { return AdSourcesManager::instance && AdSourcesManager::instance->rewardVideoLoaded; }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

bool shown(const engine::Ref<engine::Object>& o) { return o && o->activeSelf(); }

void setButton(const engine::Ref<engine::Button>& button, bool visible, bool interactable) {
    if (!button) return;
    // refreshButtons runs on every frame the window is open, so the object is switched only when
    // its state really changes.
    if (button->object().activeSelf() != visible) button->object().setActive(visible);
    button->setInteractable(interactable);
}

// The place and prize lists are filled separately and may differ in length, so a missing entry and
// an empty reference both come back as null and the caller has one check to make.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

// A stored index of zero or less means no avatar yet: one is drawn from 1 to the number of avatars
// and stored, so later calls return the same one. With an avatar present, isUpdateNum merely
// stores the same index again.
int KillRaceResult::GetHeadIconIndex(bool isUpdateNum) {
    int index = ArchiveData::GetInstance().GetSelfHeadSpriteIndex();
    if (index <= 0) {
        const int avatars = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
        index = engine::Random::Range(1, avatars + 1);
        ChangeHeadIconIndex(index);
    } else if (isUpdateNum) {
        ChangeHeadIconIndex(index);
    }
    return index;
}

void KillRaceResult::ChangeHeadIconIndex(int index) { ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index); }

// Standings carry 0-based avatar ids while GetHeadSprite counts from 1, so headId 0 asks for
// sprite 1.
void KillRaceResult::showHead(const engine::Ref<engine::Image>& head, int headId) {
    if (head) head->setSprite(ResourceManager::GetInstance().GetHeadSprite(headId + 1));
}

void KillRaceResult::showResult(const std::vector<RacePlayerData>& standings) {
    // The head images decide how many places exist; standings beyond them are not shown, and
    // places beyond the standings are hidden together with their label.
    const std::size_t places = resultPlayersHead.size();
    for (std::size_t i = 0; i < places; ++i) {
        const bool filled = i < standings.size();
        if (resultPlayersHead[i]) resultPlayersHead[i]->object().setActive(filled);
        if (engine::Object* you = at(resultYouLabel, i)) you->setActive(filled && standings[i].isLocalPlayer);
        if (!filled) continue;
        showHead(resultPlayersHead[i], standings[i].headId);
        if (standings[i].isLocalPlayer)
            if (engine::Animation* cheer = at(resultPlayerAnimation, i)) cheer->play();
    }
    // The level depends on whether a video is loaded at this moment. It has to be set before the
    // highlight, the text and the buttons, which all read it.
    currPrizeLevel = killrace::prizeLevelOf(standings, videoReady());
    highlightPrize();
    if (raceResultText) raceResultText->setText(killrace::resultText(currPrizeLevel));
    setShown(resultPanel, true);
    setShown(prizePanel, false);
    setShown(timeRaceResult, true);
    // Comes after the panels are switched, because the close button's visibility depends on
    // resultPanel being active.
    refreshButtons();
}

void KillRaceResult::highlightPrize() {
    const std::pair<engine::Animation*, int> highlights[] = {
        {firstAnim.get(), killrace::kFirstPrize},
        {secondAnim.get(), killrace::kSecondPrize},
        {thirdAnim.get(), killrace::kThirdPrize},
    };
    // Everything is stopped before anything plays, so an animation used for two prizes is not
    // stopped again after it was started. A level that matches no entry leaves all of them still.
    for (const auto& [anim, level] : highlights)
        if (anim) anim->stop();
    for (const auto& [anim, level] : highlights)
        if (anim && level == currPrizeLevel) anim->play();
}

void KillRaceResult::onFrame() {
    if (shown(timeRaceResult)) refreshButtons();
}

// At kSavableByVideo the get button is visible but dead and the so-close button is offered; from
// the third prize up the get button works and the upgrade button appears, usable only below the
// first prize with a video loaded. Closing is possible with a negative level, or once taking the
// prize has hidden resultPanel.
void KillRaceResult::refreshButtons() {
    const int level = currPrizeLevel;
    const bool ready = videoReady();
    setButton(getPrizeBtn, level >= killrace::kSavableByVideo, level >= killrace::kThirdPrize);
    setButton(soCloseBtn, level == killrace::kSavableByVideo, ready);
    setButton(upgradePrizeBtn, level >= killrace::kThirdPrize, ready && level < killrace::kFirstPrize);
    setButton(closeResultBtn, level < 0 || !shown(resultPanel), true);
}

void KillRaceResult::askVideo(const char* reward) {
    // This check also covers the use of AdSourcesManager::instance below.
    if (!videoReady()) return;
    // The callback receives only success or failure, so the reward asked for is remembered here
    // for OnRewardVideoComplete.
    currVideoReward = reward;
    AdSourcesManager::instance->ShowRewardVedio(platform::whileAlive(
        engine::Ref<KillRaceResult>(this), [](KillRaceResult& self, bool ok) { self.OnRewardVideoComplete(ok); }));
}

void KillRaceResult::OnClickSoCloseBtn() { askVideo("so_close"); }

void KillRaceResult::OnClickUpgradePrizeBtn() { askVideo("upgrade_prize"); }

void KillRaceResult::OnRewardVideoComplete(bool complete) {
    if (complete) {
        // A saved near miss goes straight to the third prize, while an upgrade climbs one level
        // and stops at the first: second becomes first, first stays first. A video that was not
        // completed changes nothing, and the buttons follow the new level on the next frame.
        if (currVideoReward == "so_close") currPrizeLevel = killrace::kThirdPrize;
        else if (currVideoReward == "upgrade_prize") currPrizeLevel = std::min(currPrizeLevel + 1, killrace::kFirstPrize);
    }
    highlightPrize();
}

void KillRaceResult::OnClickGetPrizeBtn() {
    const std::string prize = killrace::prizeOf(currPrizeLevel);
    // Below the third prize there is nothing to take (the button does not work then).
    if (prize.empty()) return;
    // RacePrizeManager::refresh reads these two keys as a pair. With racePrizeTimeInMin at 30, a
    // prize taken at 12:00 ends at 12:30.
    store().setString(killrace::kPrizeKey, prize);
    store().setString(killrace::kPrizeFinishKey,
                      platform::formatDateTime(platform::addMinutes(platform::now(), racePrizeTimeInMin)));
    setShown(resultPanel, false);
    setShown(prizePanel, true);
    // The big prize lists run from the first prize downwards: the first prize is entry 0, one
    // level lower is entry 1.
    const std::size_t entry = static_cast<std::size_t>(killrace::kFirstPrize - currPrizeLevel);
    if (engine::Object* big = at(bigPrizes, entry)) big->setActive(true);
    // Without a text for this entry the reference is emptied, and the countdown then writes
    // nowhere instead of into an earlier prize's text.
    bigPrizeTime = entry < bigPrizesTimeTxt.size() ? bigPrizesTimeTxt[entry] : engine::Ref<engine::Text>{};
    // Stopping first keeps a single countdown running under this name.
    stopRoutine(kCountdownRoutine);
    startRoutine(prizeCountdown(), kCountdownRoutine);
}

// Real seconds, so the countdown follows the wall clock in a paused ride too.
engine::Routine KillRaceResult::prizeCountdown() {
    // The loop has no exit of its own; stopRoutine ends it when the window closes. The text is
    // written before the first wait, so it is right as soon as the panel opens.
    for (;;) {
        if (bigPrizeTime && killrace::prizeRunning())
            if (const auto end = platform::parseDateTime(store().getString(killrace::kPrizeFinishKey, "")))
                bigPrizeTime->setText(killrace::countdown(platform::TimeSpan::between(platform::now(), *end)));
        co_await waitRealtime(1.f);
    }
}

// Only the display ends here; the stored prize keeps running.
void KillRaceResult::CloseTimeRaceResult() {
    setShown(timeRaceResult, false);
    stopRoutine(kCountdownRoutine);
}
