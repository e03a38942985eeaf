/*
 * Drives the ride's canvas from level start to leaving the scene: panels, statistics, pause, the
 * weapon-trial offer and the promoted game. onStart turns the stored level number into a real
 * level, which selects the shield button, mission text and trial offer. onFrame copies static ride
 * flags into members that Paused tests later. The static gameMode string is shared state: "Idle"
 * and "Pause" steer the pause button and decide whether restarting or going to the menu settles
 * the ride's coins. Freezing the time scale must be paired with setting it back to 1, so the
 * leaving methods do that first.
 */
#include "ride/level/endlessmodeGraphics.h"

#include <cstdio>

#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/loading/LoadingGame.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/startup/bikeSelection.h"
#include "framework/toasts/MessagePlane.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/levelScript.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "ride/level/RideKeys.h"
#include "ride/level/RideMoney.h"
#include "ride/weather/WeatherSwitch.h"
#include "services/ads/AdSourcesManager.h"
#include "services/offers/BuyTriedWeaponController.h"
#include "services/offers/TryWeaponController.h"
#include "services/promotion/MoreGamesControllerFull.h"

namespace {
const engine::StaticReset resetLevelCanvas{[] {
    endlessmodeGraphics::instance.reset();
    endlessmodeGraphics::gameMode.clear();
    endlessmodeGraphics::crashedOpponent = 0;
}};

using WeaponType = TryWeaponController::WeaponType;

engine::KeyValueStore& store() { return engine::App::current().store(); }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}

bool rewardVideoReady() {
    const AdSourcesManager* ads = AdSourcesManager::instance.get();
    return ads && ads->rewardVideoLoaded;
}

void clearTriedWeapon() {
    if (BuyTriedWeaponController* buy = BuyTriedWeaponController::Instance.get()) buy->triedWeapon.clear();
}

// A kill-race prize gun is lent while its end time lies ahead.
bool killRacePrizeRunning() {
    // A lent gun needs both a prize name and an end time that parses; an unreadable time counts as
    // expired.
    if (store().getString("TimeRacePrize", "").empty()) return false;
    const auto finish = platform::parseDateTime(store().getString("TimeRacePrizeFinishTime", ""));
    return finish && platform::secondsBetween(platform::now(), *finish) > 0.0;
}

bool isGunLevel(int level) {
    return level == 6 || level == 7 || level == 8 || level == 13 || level == 14 || level == 15 || level == 16;
}

// An empty result means no message; levels 15 and 16 count as gun levels above but have no text
// here.
const char* missionText(int realLevel) {
    switch (realLevel) {
        case 6: return "Kill the Gangster with Gun";
        case 7: return "Destroy the Jeep with Gun";
        case 8: return "Explode the Jeep with Gun";
        case 13: return "Destroy 10 Cars with Gun";
        case 14: return "Explode 15 Cars with Gun";
        default: return "";
    }
}

// The highly recommended games of the cross-promotion; none without its manager.
std::vector<HighlyPromotionGameInfo> highlyPromotionGameList() {
    const PromotionGameManager* manager = PromotionGameManager::instance.get();
    return manager ? manager->HighlyPromotionGameInfoList() : std::vector<HighlyPromotionGameInfo>{};
}
void showMoreGamesPage() {
    if (MoreGamesControllerFull* page = MoreGamesControllerFull::Instance.get()) page->Show();
}
}  // namespace

void endlessmodeGraphics::onCreate() {
    instance = this;
    if (loadingPanel) _loadingGame = loadingPanel->getComponent<LoadingGame>();
    if (!store().hasKey("Killed_Opponent")) store().setInt("Killed_Opponent", 0);
}

void endlessmodeGraphics::onDestroy() { instance.reset(); }

engine::AudioSource* endlessmodeGraphics::ownSource() const { return getComponent<engine::AudioSource>(); }

void endlessmodeGraphics::playClick() {
    if (engine::AudioSource* source = ownSource(); source && source->isActiveAndEnabled()) source->playOneShot(clickSound);
}

void endlessmodeGraphics::setListenerVolume(float volume) const {
    // Guarded so that resuming with volume 1 cannot undo a player's muted sound setting.
    if (!ridekeys::soundOff()) engine::AudioListener::volume = volume;
}

// ---------------------------------------------------------------- level start

void endlessmodeGraphics::onStart() {
    if (BgMusic)
        if (auto* music = BgMusic->getComponent<engine::AudioSource>()) {
            if (store().getInt("MusicOff", 0) == 1) music->pause();
            else music->play();
        }
    platform::systemInfo().setKeepAwake(true);
    crashedOpponent = 0;
    levelNumber = store().getInt("levels", 0);
    realLevel = levelScript::GetRealLevel(levelNumber);
    setShown(shieldBtn, ridekeys::isShieldLevel(realLevel));
    levelCompleteAdd = true;
    // A trial offer has already set the time scale to 0 and needs it to stay there; CloseTryWeapon
    // restores it.
    if (!StartTryWeapon(realLevel)) engine::Time::setTimeScale(1.f);
    showMissionText();
    engine::Time::setFixedDeltaTime(0.02f);
    gameMode = "Idle";
    const bool soundOff = ridekeys::soundOff();
    if (engine::AudioSource* source = ownSource()) {
        if (soundOff) source->pause();
        else source->setPlayOnAwake(true);
        source->setEnabled(!soundOff);
    }
    engine::AudioListener::volume = soundOff ? 0.f : 1.f;
    // Replaces the bike root by the model inside it, which is why distanceRidden has to climb back
    // to the topmost parent.
    if (player)
        if (auto* bike = player->getComponent<heavyBikeTurns>(); bike && bike->player) player = bike->player;
    startWeather();
}

void endlessmodeGraphics::showMissionText() const {
    const std::string text = missionText(realLevel);
    if (!text.empty() && MessagePlane::Instance) MessagePlane::Instance->ShowWarning(text, 0, 5.f);
}

void endlessmodeGraphics::startWeather() const {
    WeatherSwitch* weather = WeatherSwitch::Instance.get();
    if (!weather) return;
    const int w = store().getInt("RandomWeather", 1);
    weather->SetRandomWeatherEnable(w == 1);
    if (w == 1) weather->RandomWeather(true, 0);
}

// ---------------------------------------------------------------- every frame

void endlessmodeGraphics::onFrame() {
    setText(gamePlayCoins, std::to_string(heavyBikeTurns::coins));
    // Paused reads these copies, so it judges by the flags as they stood at the last frame update.
    death = heavyBikeTurnControls::isdead;
    levelClear = heavyBikeTurnControls::levelClear;
    started = handleArrow::start;
    if (ridekeys::isShieldLevel(realLevel)) setText(noOfshield, std::to_string(store().getInt("shields", 0)));
    // Repeated each frame, so switching sound off during the ride also stops this source.
    if (ridekeys::soundOff())
        if (engine::AudioSource* source = ownSource()) source->pause();
}

// ---------------------------------------------------------------- the weapon-trial offer

bool endlessmodeGraphics::StartTryWeapon(int level) {
    // Returns true when the offer is open with time stopped, which leaves the time scale to
    // CloseTryWeapon; false means the caller must start the clock. Without a loaded video a
    // leftover trial weapon is cleared too.
    if (!rewardVideoReady()) {
        clearTriedWeapon();
        return false;
    }
    TryWeaponController* trial = TryWeaponController::Instance.get();
    if (!trial) return false;
    bool cold = trial->HasUnPurchasedColdWeapon();
    const int p = trial->GetCanTryThermalWeaponProbability();
    bool gun = p >= TryWeaponController::_TryThermalWeaponProbability;
    const bool inf = trial->HasUnPurchasedInfinityConsumables();
    if (killRacePrizeRunning()) {
        // A gun already on loan rules out a gun offer. When infinity consumables could be offered
        // instead, a cold weapon stays in the running on draws 8 and 9 of 0 to 9, two times in
        // ten.
        gun = false;
        if (cold && inf) cold = engine::Random::Range(0, 10) > 7;
    }
    const auto infinityByChance = [&] {
        // Draws 4 and 5 of 0 to 5 pass, one in three. The p limit comes on top, so for a gun to be
        // replaced p must lie between the two probability constants.
        return inf && engine::Random::Range(0, 6) >= 4 && p < TryWeaponController::_TryInfinityBulletProbability;
    };
    const auto gunOrInfinity = [&] { return infinityByChance() ? WeaponType::InfinityConsumables : WeaponType::ThermalWeapon; };

    WeaponType kind = WeaponType::Unknown;
    // No gun on offer: on gun levels the infinity consumables win whenever there are some;
    // elsewhere a cold weapon is picked on draws 0 to 2, three times in ten.
    if (!gun && cold) {
        if (isGunLevel(level)) kind = inf ? WeaponType::InfinityConsumables : WeaponType::ColdWeapon;
        else if (!inf) kind = WeaponType::ColdWeapon;
        else kind = engine::Random::Range(0, 10) < 3 ? WeaponType::ColdWeapon : WeaponType::InfinityConsumables;
    } else if (gun && cold) {
        // Both kinds possible: off the gun levels, draws 6 to 9 give a cold weapon, four in ten.
        // The other six go to gunOrInfinity, so where its chance applies the split is 40% cold,
        // 40% gun and 20% infinity.
        if (isGunLevel(level)) kind = gunOrInfinity();
        else kind = engine::Random::Range(0, 10) > 5 ? WeaponType::ColdWeapon : gunOrInfinity();
    } else if (gun) {
        kind = gunOrInfinity();
    } else if (inf) {
        kind = WeaponType::InfinityConsumables;
    }
    // The old trial weapon goes before a new one is shown, and also when nothing could be chosen.
    clearTriedWeapon();
    if (kind == WeaponType::Unknown) return false;
    setShown(tryWeaponPanel, true);
    trial->ShowRandomWeapon(kind);
    engine::Time::setTimeScale(0.f);
    return true;
}

void endlessmodeGraphics::CloseTryWeapon(bool complete) {
    setShown(tryWeaponPanel, false);
    if (TryWeaponController* trial = TryWeaponController::Instance.get()) trial->HideWeapons();
    engine::Time::setTimeScale(1.f);
    // A completed trial keeps triedWeapon; any other way of closing drops it.
    if (!complete) clearTriedWeapon();
}

void endlessmodeGraphics::ShowCashBundle() { setShown(cashBundlePanel, true); }
void endlessmodeGraphics::CloseCashBundle() { setShown(cashBundlePanel, false); }

// ---------------------------------------------------------------- statistics

float endlessmodeGraphics::distanceRidden() const {
    // player may be a model deep inside the bike, so the topmost parent's z is measured; without a
    // player the distance is 0.
    if (!player) return 0.f;
    const engine::Object* root = player.get();
    while (root->parent()) root = root->parent();
    return ridemoney::distanceRidden(root->transform().position().z);
}

void endlessmodeGraphics::statsPanelOpen() {
    setShown(statsPanel, true);
    const float metres = distanceRidden();
    // For 620 m this shows "0.62 Km" and 62 coins; with a score of 500 the total reads 562. The
    // totals are computed for display and the wallet is left alone.
    const int distanceCoins = ridemoney::distanceCoins(metres);
    setText(distance, ridemoney::kilometres(metres) + " Km");
    setText(enemyHit, std::to_string(crashedOpponent));
    setText(enemyHitCash, std::to_string(heavyBikeTurns::opponentCrashedCash));
    setText(DistanceCash, std::to_string(distanceCoins));
    totalCoins = distanceCoins + heavyBikeTurns::score;
    setText(score, std::to_string(totalCoins));
    setText(coins, std::to_string(heavyBikeTurns::coins));
    setText(coinCash, std::to_string(heavyBikeTurns::coinCash));
}

void endlessmodeGraphics::statsPanelClose() { setShown(statsPanel, false); }

void endlessmodeGraphics::racePanelOpen() {
    if (TimeRaceInGameController* race = TimeRaceInGameController::Instance.get()) race->ShowLevelFinishedResult();
}

void endlessmodeGraphics::racePanelClose() {
    if (TimeRaceInGameController* race = TimeRaceInGameController::Instance.get()) race->HideLevelFinishedResult();
}

void endlessmodeGraphics::revivePlayer() { setShown(canvas, true); }

// ---------------------------------------------------------------- pause and leaving

void endlessmodeGraphics::Paused() {
    // One button both pauses and resumes. It is ignored while a bundle window is open, before the
    // start, after a clear or a death and while steering is dead.
    if (weaponAI::boostBundleOpened || weaponAI::ammoBundleOpened || weaponAI::shieldBundleOpened ||
        weaponAI::missileBundleOpened || PhycamViews::slowBundleOpened || levelClear || !started || death || !tiltControl::startTiltAfterCam)
        return;
    setShown(pausePanel, true);
    statsPanelOpen();
    ShowAdHighlyRecommented();
    playClick();
    if (gameMode == "Idle") {
        gameMode = "Pause";
        engine::Time::setTimeScale(0.f);
        setListenerVolume(0.f);
    } else if (gameMode == "Pause") {
        // The panel and statistics were opened above without looking at the mode, so the resume
        // path has to close them again.
        setShown(pausePanel, false);
        statsPanelClose();
        HideAdHighlyRecommented();
        gameMode = "Idle";
        engine::Time::setTimeScale(1.f);
        setListenerVolume(1.f);
    }
}

void endlessmodeGraphics::resumeFtn() {
    playClick();
    // Ends in the same state as the second press in Paused, but skips the guards, so it works from
    // any mode.
    gameMode = "Idle";
    engine::Time::setTimeScale(1.f);
    setShown(pausePanel, false);
    statsPanelClose();
    HideAdHighlyRecommented();
    setListenerVolume(1.f);
}

void endlessmodeGraphics::settleRideWallet() const {
    // Pays score plus distance: a score of 500 after 620 m gives 562. The callers run this in
    // "Pause" mode and before saving the store.
    heavyBikeTurnControls::cash = heavyBikeTurnControls::score + ridemoney::distanceCoins(distanceRidden());
    ArchiveData::GetInstance().SetPlayerMoney(heavyBikeTurnControls::cash);
}

void endlessmodeGraphics::restartFtn() {
    // The time scale is not tied to this canvas and would stay at the pause's 0 while the scene
    // reloads.
    engine::Time::setTimeScale(1.f);
    setShown(loadingPanel, true);
    playClick();
    HideAdHighlyRecommented();
    if (gameMode == "Pause") settleRideWallet();
    ridekeys::saveStore("the ride");
    if (LoadingOnces::Instance) LoadingOnces::Instance->isRetryCurrentLevel = true;
    if (_loadingGame) startRoutine(_loadingGame->LoadScene(engine::SceneManager::activeScene()));
    else LoadingScenesManager::GetInstance().ReloadNowScene();
}

void endlessmodeGraphics::menuFtn() {
    engine::Time::setTimeScale(1.f);
    playClick();
    if (gameMode == "Pause") settleRideWallet();
    ridekeys::saveStore("the ride");
    bikeSelection::backToMode = true;
    // These flags separate a plain return from nextLevelFtn, which sets backFromLevel and
    // isToNextLevel to true.
    bikeSelection::backFromLevel = false;
    if (LoadingOnces* root = LoadingOnces::Instance.get()) {
        root->isShowAdsFromSettlement = true;
        root->isToNextLevel = false;
        root->isRetryCurrentLevel = false;
    }
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void endlessmodeGraphics::nextLevelFtn() {
    engine::Time::setTimeScale(1.f);
    playClick();
    HideAdHighlyRecommented();
    setListenerVolume(1.f);
    bikeSelection::backToMode = true;
    bikeSelection::backFromLevel = true;
    const int levels = store().getInt("levels", 0);
    // The stored level stops at 16 per track: with 3 tracks, 47 becomes 48 and 48 stays.
    if (levels < TracksManager::tracksNumber * 16) store().setInt("levels", levels + 1);
    ridekeys::saveStore("the next level");
    if (LoadingOnces* root = LoadingOnces::Instance.get()) {
        root->isShowAdsFromSettlement = true;
        root->isToNextLevel = true;
        root->isRetryCurrentLevel = false;
    }
    LoadingScenesManager::GetInstance().LoadStartScene();
}

// ---------------------------------------------------------------- the promoted game

void endlessmodeGraphics::ShowAdHighlyRecommented() {
    const std::vector<HighlyPromotionGameInfo> list = highlyPromotionGameList();
    if (list.empty()) {
        HideAdHighlyRecommented();
        return;
    }
    setShown(_appPlane, true);
    const int i = GetShowIndex(list);
    // The list is not empty here, so entry 0 is a valid fallback for an index outside it.
    adhrm = list[i >= 0 && static_cast<std::size_t>(i) < list.size() ? static_cast<std::size_t>(i) : 0];
    UpdateRecommentedMessage(adhrm);
}

int endlessmodeGraphics::GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list) { return LoadingGame::GetShowIndex(list); }

void endlessmodeGraphics::UpdateRecommentedMessage(const HighlyPromotionGameInfo& info) {
    if (_recommentedImg) _recommentedImg->setTexture(info.highlyGameIconTexture.name);
}

void endlessmodeGraphics::HideAdHighlyRecommented() { setShown(_appPlane, false); }

void endlessmodeGraphics::OnClickOpenBtn() {
    HideAdHighlyRecommented();
    showMoreGamesPage();
}

std::string endlessmodeGraphics::MyEscapeURL(const std::string& url) {
    // Unreserved characters stay; everything else is %XX, and a space is %20, never "+".
    std::string out;
    // Works on bytes, so a two-byte UTF-8 letter gives two escapes: "é&" becomes "%C3%A9%26". The
    // unsigned type matters, as a negative char would print as more than two hex digits.
    for (const unsigned char c : url) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

engine::Routine endlessmodeGraphics::LoadALevel(std::string levelName) {
    // The name is taken by value and the lambda copies load, so neither depends on anything the
    // caller owns while the routine is suspended.
    auto load = engine::SceneManager::loadSceneAsync(levelName);
    co_await until([load] { return load->isDone(); });
}
