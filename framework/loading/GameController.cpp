/*
 * Ties a ride to the shared game state. On enable it announces the saved sensitivity and hides the
 * banner; on start it copies the current map level to the persistent root and enters INGAME. A
 * successful finish counts the level on that root and may then start the rating prompt, while a
 * failed one does nothing here.
 */
#include "framework/loading/GameController.h"

#include "engine/core/App.h"
#include "engine/core/Statics.h"
#include "framework/loading/AdBanner.h"
#include "framework/save/ArchiveData.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "platform/Platform.h"

namespace {
const engine::StaticReset resetGameController{[] { GameController::instance.reset(); }};
}  // namespace

void GameController::onCreate() { instance = this; }

void GameController::onDestroy() { engine::clearIfSelf(instance, this); }

void GameController::onEnable() {
    EventStringEnum::OnMusicChanged.add(*this, &GameController::AudioSourcesMusicChanged);
    EventStringEnum::OnSensitivityValueChanged.raise(ArchiveData::GetInstance().GetSensivityValue());
    if (AdBanner* banner = AdBanner::current()) banner->HideBanner();
}

void GameController::onDisable() {
    // The flag lives in GameConst and outlasts this component, so it is cleared here for the next
    // ride.
    GameConst::GetInstance().isGameEnd = false;
    EventStringEnum::OnMusicChanged.remove(*this, &GameController::AudioSourcesMusicChanged);
}

void GameController::onStart() {
    curStatu = GameStatu::INIT;
    level = GameConst::GetInstance().currentMapLevel;
    if (LoadingOnces::Instance) LoadingOnces::Instance->currentLevel = level;
    curStatu = GameStatu::INGAME;
}

void GameController::GameEndAdsDeal() {
    if (LoadingOnces::Instance) ++LoadingOnces::Instance->playTimes;
}

void GameController::RateUsDeal() {
    LoadingOnces* root = LoadingOnces::Instance.get();
    if (!root) return;
    // OnFinish raises playTimes before this test, so the prompt can come at 4, 8 and 12. Tested
    // first, a count of 0 would pass too, since 0 % 4 is 0.
    if (root->playTimes % 4 == 0 && ArchiveData::GetInstance().GetIsRateUsFiveStars() == 0 && !root->isRatedUsBad)
        startRoutine(ShowRateDelay(0.f));
}

void GameController::OnFinish(bool success) {
    if (!success) return;
    GameEndAdsDeal();
    RateUsDeal();
}

engine::Routine GameController::ShowRateDelay(float time) {
    co_await wait(time);
    engine::App::current().system<platform::Services>().rating().show();
}

engine::Routine GameController::DelayTimeCallBack(float time, std::function<void()> callBack) {
    co_await wait(time);
    if (callBack) callBack();
}
