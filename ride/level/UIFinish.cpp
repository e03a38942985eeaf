/*
 * Fills and runs a window that shows how a ride ended. Showing it marks the game as ended, hooks
 * up two buttons and starts a repeating check that offers the doubling video while one is loaded;
 * hiding it undoes the hooks. The caller supplies the outcome through SetGameEndValue and the
 * money through SetReward, which counts the displayed number towards its target in a routine.
 * isDoubleReward links the parts: once set, it ends the repeating check until the window has been
 * hidden and shown again.
 */
#include "ride/level/UIFinish.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/media/AudioSource.h"
#include "engine/tween/TweenEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/loading/GameController.h"
#include "framework/loading/LoadingGame.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/save/GamePlayData.h"
#include "framework/startup/GameConst.h"
#include "framework/util/GameUtility.h"
#include "platform/Callback.h"
#include "services/ads/AdSourcesManager.h"
#include "services/promotion/MoreGamesControllerFull.h"

namespace {
const engine::StaticReset resetResultWindow{[] { UIFinish::instance.reset(); }};
constexpr const char* kCount = "countReward";

bool rewardVideoReady() {
    const AdSourcesManager* ads = AdSourcesManager::instance.get();
    return ads && ads->rewardVideoLoaded;
}

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

void setShown(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->object().setActive(shown);
}

engine::Object* childNamed(const engine::Object& root, const char* name) {
    engine::Transform* t = GameUtility::FindDeepChild(root, name);
    return t ? &t->object() : nullptr;
}

std::vector<HighlyPromotionGameInfo> highlyPromotionGameList() {
    const PromotionGameManager* manager = PromotionGameManager::instance.get();
    return manager ? manager->HighlyPromotionGameInfoList() : std::vector<HighlyPromotionGameInfo>{};
}
}  // namespace

void UIFinish::onCreate() {
    instance = this;
    method("CheckRewardVideoState", &UIFinish::CheckRewardVideoState);
    method("CheckTryWeaponRewardVideoState", &UIFinish::CheckTryWeaponRewardVideoState);
    _title_Win = childNamed(object(), "Title_Win");
    _title_Lose = childNamed(object(), "Title_Lose");
    setShown(_title_Win, false);
    setShown(_title_Lose, false);
    if (buyBtn) buyBtn->onClick.addListener(*this, [this] { OnClickBuyBtn(); });
}

void UIFinish::onDestroy() { engine::clearIfSelf(instance, this); }

void UIFinish::onEnable() {
    GameConst::GetInstance().isGameEnd = true;
    ShowAdHighlyRecommented();
    setShown(tryWeaponPlane, false);
    // Added on showing and removed in onDisable, so reopening the window does not leave two
    // listeners that answer one click.
    if (btnDoubleReward) btnDoubleReward->onClick.addListener(*this, [this] { OnDoubleClicked(); });
    if (btnSkipLevel) btnSkipLevel->onClick.addListener(*this, [this] { OnSkipLevelClicked(); });
    // Shown again, the window checks on one schedule, not one more each time.
    cancelInvoke("CheckRewardVideoState");
    invokeRepeating("CheckRewardVideoState", 0.1f, 0.5f);
}

void UIFinish::onDisable() {
    if (btnDoubleReward) btnDoubleReward->onClick.removeAllListeners();
    if (btnSkipLevel) btnSkipLevel->onClick.removeAllListeners();
    // A new showing may offer the doubling again.
    isDoubleReward = false;
}

void UIFinish::stopVideoCheck() { cancelInvoke("CheckRewardVideoState"); }

void UIFinish::CheckRewardVideoState() {
    // SetReward sets this flag; the check then cancels itself, so the button is not shown again
    // after the reward was doubled.
    if (isDoubleReward) {
        stopVideoCheck();
        return;
    }
    setShown(btnDoubleReward, rewardVideoReady());
}

void UIFinish::CheckTryWeaponRewardVideoState() {
    if (isHasReward) {
        cancelInvoke("CheckTryWeaponRewardVideoState");
        return;
    }
    setShown(tryWeaponPlane, rewardVideoReady());
}

void UIFinish::OnDoubleClicked() {
    // No amount changes here. The number on show moves when SetReward is called with the new
    // total.
    engine::TweenEvents::dispatch(kDoubleRewardEvent);
    setShown(btnDoubleReward, false);
}

void UIFinish::OnSkipLevelClicked() {
    // Hidden before the readiness test, so a click uses the button up even when no video can play.
    setShown(btnSkipLevel, false);
    if (!rewardVideoReady()) return;
    AdSourcesManager::instance->ShowRewardVedio(platform::whileAlive(engine::Ref<UIFinish>(this), [](UIFinish&, bool ok) {
        if (ok && GameController::instance) LoadingScenesManager::GetInstance().ReloadNowScene();
    }));
}

void UIFinish::OnClickBuyBtn() { setShown(shopplane, true); }

// The bike catalogue comes with the garage; without it there is no bike to try.
void UIFinish::CheckIsHasCanTryWeapon() { setShown(tryWeaponPlane, false); }

void UIFinish::SetGameEndValue(bool isSuccess, int gameTime, int totalDistance, int totalLaps, int /*currDistance*/) {
    if (auto* sound = getComponent<engine::AudioSource>()) {
        const bool on = AudioManager::instance && AudioManager::instance->isSoundVolumeOn();
        // With sound off the clip still plays, at volume 0.
        sound->setVolume(on ? 1.f : 0.f);
        sound->play();
    }
    setShown(_replyBtn, !isSuccess);
    setShown(_nextBtn, isSuccess);
    setShown(btnSkipLevel, !isSuccess && rewardVideoReady());
    setShown(_title_Win, isSuccess);
    setShown(_title_Lose, !isSuccess);
    if (isSuccess && textPlayContinue) textPlayContinue->setText("Next");
    if (!isSuccess && textRestart) textRestart->setText("Replay");
    if (gameTimeTxt) gameTimeTxt->setText(GameUtility::SecondToMinute(gameTime));
    if (txtDistance) {
        std::string shown;
        // Laps win over distance, and 0 laps counts as a lap result; a negative count selects the
        // distance. 999 gives "999m", 1000 gives "1.00km" and 1234 gives "1.23km".
        if (totalLaps >= 0) {
            shown = std::to_string(totalLaps) + "Lap(s)";
        } else if (totalDistance >= 1000) {
            char km[32];
            std::snprintf(km, sizeof km, "%.2f", static_cast<double>(totalDistance) / 1000.0);
            shown = std::string(km) + "km";
        } else {
            shown = std::to_string(totalDistance) + "m";
        }
        txtDistance->setText(shown);
    }
    // Runs on every winning call, so call this method once per result.
    if (isSuccess) GamePlayData::AddLocalDataVersion();
}

void UIFinish::SetReward(int rw, bool isDouble) {
    if (isDouble) isDoubleReward = true;
    // Nothing is left to double after a doubling or with no reward, so the offer and its check
    // both end.
    if (isDouble || rw <= 0) {
        stopVideoCheck();
        setShown(btnDoubleReward, false);
    }
    // Two counts running at once would both write currentReward and pull it towards different
    // targets.
    stopRoutine(kCount);
    startRoutine(countReward(rw), kCount);
}

engine::Routine UIFinish::countReward(int to) {
    // A fiftieth of the gap, rounded up: from 0 to 120 the step is 3 and the target is reached on
    // the 40th. Counting down from 120 to 100 gives ceil(-0.4), which is 0, so the loop jumps
    // straight to the target.
    const int step = static_cast<int>(std::ceil(static_cast<float>(to - currentReward) / 50.f));
    while (currentReward != to) {
        // Snapping when the rest is no larger than a step prevents overshoot, which would keep the
        // loop from meeting its end condition.
        if (step == 0 || std::abs(static_cast<long long>(to) - currentReward) <= std::abs(static_cast<long long>(step)))
            currentReward = to;
        else
            currentReward += step;
        if (txtReward) txtReward->setText(std::to_string(currentReward));
        if (currentReward != to) co_await nextFrame();
    }
    // Needed when the count starts at its target: the loop body does not run then, and the text
    // would stay unset.
    if (txtReward) txtReward->setText(std::to_string(currentReward));
}

// ---------------------------------------------------------------- the promoted game

void UIFinish::ShowAdHighlyRecommented() {
    const std::vector<HighlyPromotionGameInfo> list = highlyPromotionGameList();
    if (list.empty()) {
        HideAdHighlyRecommented();
        return;
    }
    setShown(_appPlane, true);
    // Copied into the member because the list is local to this call.
    adhrm = list[LoadingGame::PickShown(list)];
    UpdateRecommentedMessage(adhrm);
}

int UIFinish::GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list) { return LoadingGame::GetShowIndex(list); }

void UIFinish::UpdateRecommentedMessage(const HighlyPromotionGameInfo& info) {
    if (_recommentedImg) _recommentedImg->setTexture(info.highlyGameIconTexture.name);
}

void UIFinish::HideAdHighlyRecommented() { setShown(_appPlane, false); }

void UIFinish::OnClickOpenBtn() {
    HideAdHighlyRecommented();
    if (MoreGamesControllerFull* page = MoreGamesControllerFull::Instance.get()) page->Show();
}
