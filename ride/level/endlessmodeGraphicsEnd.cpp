// The two endings of a ride on the level canvas: their windows, the settlement of the ride's
// coins, the unlock of the next level, the rewarded videos of the result windows, the offer
// chain and the missile-launcher offer.
#include <cmath>
#include <cstdlib>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"
#include "framework/loading/GameController.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/GamePlayData.h"
#include "framework/startup/LoadingOnces.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/levelScript.h"
#include "platform/Callback.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "ride/level/RideKeys.h"
#include "ride/level/RideMoney.h"
#include "ride/level/endlessmodeGraphics.h"
#include "services/ads/AdSourcesManager.h"
#include "services/offers/BuyTriedWeaponController.h"

namespace {
// Levels are numbered straight through the tracks, sixteen to each. This number is the last one,
// so a player on it has no next level to unlock or skip to.
constexpr int kLastLevel = TracksManager::tracksNumber * 16;
// Starting and stopping the count must use the same name, or a running count would not be found
// and replaced.
constexpr const char* kCountUp = "DynamicDisplayMoeny";

engine::KeyValueStore& store() { return engine::App::current().store(); }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

// False also when no ads manager exists, so code that got true may use the manager's instance
// without testing it again.
bool rewardVideoReady() {
    const AdSourcesManager* ads = AdSourcesManager::instance.get();
    return ads && ads->rewardVideoLoaded;
}
}  // namespace

// ---------------------------------------------------------------- level complete

void endlessmodeGraphics::levelCompleteFtn() {
    setShown(gamePlayPanel, false);
    // The unlock runs on each call, while the payment further down is guarded by levelCompleteAdd.
    UnlockNextLevel();
    engine::Time::setTimeScale(0.3f);
    engine::AudioListener::volume = 0.f;
    if (!ridekeys::soundOff())
        if (engine::AudioSource* source = ownSource()) source->setEnabled(false);
    const bool nextLevelExists = levelNumber < kLastLevel;
    setShown(levelclearButtons, nextLevelExists);
    setShown(comingSoonButton, !nextLevelExists);
    setShown(levelCompletePanel, true);
    // levelCompleteAdd lets the coins be paid once. It is cleared at the end of this block, so
    // another call reopens the window but adds no money and starts no offers.
    if (levelCompleteAdd) {
        statsPanelOpen();
        racePanelOpen();
        // Without coins there is nothing to multiply, and DoDoubleReward would pay nothing. The
        // home button is shown just when the video offer is not, so one of the two is there when
        // the window opens.
        const bool offerVideo = totalCoins > 0 && realLevel != 15 && realLevel != 16 && rewardVideoReady();
        // The text names the total after the video, not the gain: 500 coins show as 2000. Widening
        // before the multiplication keeps a large sum from overflowing an int.
        if (doubleRewardTxt) doubleRewardTxt->setText(ridemoney::grouped(4 * static_cast<std::int64_t>(totalCoins)));
        setShown(doubleRewardBtn, offerVideo);
        setShown(homeBtn, !offerVideo);
        // Kept in the field because DoDoubleReward needs the same figure later for its own count.
        extraReward = ridemoney::extraReward(levelNumber, realLevel);
        countUp(totalCoins + extraReward, totalCoins);
        // UseMoney takes money away, so a negative amount adds it. With 500 coins and an extra
        // reward of 200 it gets -700, and the figure counts from 500 to 700.
        ArchiveData::GetInstance().UseMoney(-(extraReward + totalCoins));
        ridekeys::saveStore("the level's coins");
        offerChain();
        if (GameController* controller = GameController::instance.get()) {
            controller->GameEndAdsDeal();
            controller->RateUsDeal();
        }
        levelCompleteAdd = false;
    }
    engine::Time::setTimeScale(1.f);
}

// Works from the stored "levels" number, not from levelNumber, and leaves that number as it is.
// With 16 stored it marks level 17 as unlocked, then unlocks and selects the track that level
// belongs to. Zero, a negative number or the last level changes nothing.
void endlessmodeGraphics::UnlockNextLevel() {
    const int n = store().getInt("levels", 0);
    if (n <= 0 || n >= kLastLevel) return;
    store().setString("level" + std::to_string(n + 1) + "Unlocked", "true");
    const std::string track = TracksManager::GetTrackOfLevel(n + 1);
    store().setInt("Track" + track + "Unlocked", 1);
    store().setString("SelectedTrack", track);
    ridekeys::saveStore("the next level's unlock");
}

// ---------------------------------------------------------------- game over

void endlessmodeGraphics::gameOverFtn() {
    setShown(gameOverPanel, true);
    // A skip needs both a level to go to and a loaded video to pay for it.
    setShown(skipLevelBtn, store().getInt("levels", 0) < kLastLevel && rewardVideoReady());
    statsPanelOpen();
    racePanelOpen();
    setShown(gamePlayPanel, false);
    settleRideWallet();
    GamePlayData::AddLocalDataVersion();
    if (!ridekeys::soundOff()) {
        engine::AudioListener::volume = 0.f;
        if (engine::AudioSource* source = ownSource()) source->setEnabled(false);
    }
    realLevel = levelScript::GetRealLevel(store().getInt("levels", 0));
    offerChain();
    engine::Time::setTimeScale(1.f);
}

// ---------------------------------------------------------------- rewarded videos

void endlessmodeGraphics::DoubleReward() {
    HideAdHighlyRecommented();
    if (rewardVideoReady()) {
        // OnRewardVideoComplete serves both videos and tells them apart by this string alone, so
        // it must be set before the video starts.
        currentReward = "double_reward";
        AdSourcesManager::instance->ShowRewardVedio(platform::whileAlive(
            engine::Ref<endlessmodeGraphics>(this), [](endlessmodeGraphics& self, bool ok) { self.OnRewardVideoComplete(ok); }));
    }
    // Hidden even when no video was ready, so the offer can be pressed only once per showing.
    setShown(doubleRewardBtn, false);
}

void endlessmodeGraphics::SkipThisLevel() {
    HideAdHighlyRecommented();
    if (rewardVideoReady()) {
        currentReward = "skip_level";
        AdSourcesManager::instance->ShowRewardVedio(platform::whileAlive(
            engine::Ref<endlessmodeGraphics>(this), [](endlessmodeGraphics& self, bool ok) { self.OnRewardVideoComplete(ok); }));
    }
    setShown(skipLevelBtn, false);
}

// An unfinished video gives nothing. Clearing the string after the payout makes a second report of
// the same video do nothing.
void endlessmodeGraphics::OnRewardVideoComplete(bool complete) {
    if (!complete || currentReward.empty()) return;
    if (currentReward == "skip_level") DoSkipThisLevel();
    else if (currentReward == "double_reward") DoDoubleReward();
    currentReward.clear();
}

// The ending has already paid the coins once, so three more shares make the promised four. With
// 500 coins and an extra reward of 200 this adds 1500 and counts from 700 to 2200; the extra
// reward is not multiplied.
void endlessmodeGraphics::DoDoubleReward() {
    if (totalCoins <= 0) return;
    ArchiveData::GetInstance().UseMoney(-3 * totalCoins);
    countUp(extraReward + 4 * totalCoins, totalCoins + extraReward);
}

void endlessmodeGraphics::DoSkipThisLevel() {
    const int levels = store().getInt("levels", 0);
    if (levels >= kLastLevel) return;
    // Must come before "levels" is raised, because it unlocks the level after the stored one. From
    // level 5 it unlocks 6 and then 6 is stored; in the other order 7 would be unlocked and 6 left
    // out.
    UnlockNextLevel();
    store().setInt("levels", levels + 1);
    // The request for the next level, not a retry, has to be in place before the start scene is
    // loaded.
    if (LoadingOnces* root = LoadingOnces::Instance.get()) {
        root->isShowAdsFromSettlement = false;
        root->isToNextLevel = true;
        root->isRetryCurrentLevel = false;
    }
    LoadingScenesManager::GetInstance().LoadStartScene();
}

// ---------------------------------------------------------------- the count-up

// A newer count replaces a running one, so two never write the figure in turn.
void endlessmodeGraphics::countUp(int to, int from) {
    stopRoutine(kCountUp);
    startRoutine(DynamicDisplayMoeny(to, from, 50), kCountUp);
}

engine::Routine endlessmodeGraphics::DynamicDisplayMoeny(int to, int from, int time) {
    if (!score) {
        co_await nextFrame();
        co_return;
    }
    // Rounding up lets a rising count finish within `time` frames: 0 to 110 over 50 gives steps of
    // 3.
    const int step = static_cast<int>(std::ceil(static_cast<float>(to - from) / static_cast<float>(time)));
    // Reached when both ends are equal, and also when a falling count spans less than `time`,
    // since its fraction rounds up to zero. The loop below would never end with a zero step.
    if (step == 0) {
        score->setText(std::to_string(to));
        co_return;
    }
    while (from != to) {
        // A remainder shorter than a step goes straight to the target, so the count cannot jump
        // past it. From 0 to 110 in threes, 36 steps reach 108 and the next frame shows 110.
        if (std::abs(static_cast<long long>(to) - from) >= std::abs(static_cast<long long>(step))) from += step;
        else from = to;
        // Tested again on each round because the text may have gone while the routine waited for a
        // frame.
        if (score) score->setText(std::to_string(from));
        co_await nextFrame();
    }
    if (score) score->setText(std::to_string(to));
    co_await nextFrame();
}

// ---------------------------------------------------------------- the offer chain

void endlessmodeGraphics::offerChain() {
    // At most one offer opens per ending. The first that has something to show ends the chain, and
    // the promoted game is the fallback.
    if (ShowRaceResult()) return;
    if (ShowBuyTriedWeapon()) return;
    ShowAdHighlyRecommented();
}

bool endlessmodeGraphics::ShowRaceResult() {
    TimeRaceInGameController* race = TimeRaceInGameController::Instance.get();
    return race && race->CheckTimeRaceResult();
}

bool endlessmodeGraphics::ShowBuyTriedWeapon() {
    BuyTriedWeaponController* buy = BuyTriedWeaponController::Instance.get();
    if (!buy || !buy->HasTriedWeapon()) return false;
    setShown(buyWeaponPanel, true);
    buy->ShowTriedWeapon();
    return true;
}

// Picks the chain up where ShowBuyTriedWeapon stopped it, so the promoted game follows once the
// weapon window is closed.
void endlessmodeGraphics::CloseBuyTriedWeapon() {
    if (BuyTriedWeaponController* buy = BuyTriedWeaponController::Instance.get()) buy->HideWeapons();
    setShown(buyWeaponPanel, false);
    ShowAdHighlyRecommented();
}

// ---------------------------------------------------------------- the missile launcher

void endlessmodeGraphics::BuyMissileLauncher() {
    // Exactly the price is enough. With less, the offer stays open beneath the notice and nothing
    // is changed.
    if (ArchiveData::GetInstance().GetPlayerMoney() < kMissilePrice) {
        setShown(notEnoughCash, true);
        return;
    }
    // Buying also selects the launcher. The save comes after the selection, the purchase mark and
    // the payment, so it is made with all three done.
    store().setInt("pistolSelect", kMissileGun);
    store().setString("missilePurchased", "true");
    ArchiveData::GetInstance().UseMoney(kMissilePrice);
    ridekeys::saveStore("the missile launcher");
    SkipMissilePurchase();
}

void endlessmodeGraphics::SkipMissilePurchase() { setShown(warningBox, false); }
