/*
 * Switches the lobby between home, shop, level panel and leaderboard by toggling its child
 * objects, clearing or pushing the window stack and choosing one camera viewpoint. Creation wires
 * the buttons, and enabling registers the events, reopens the level panel after a ride if asked,
 * and queues the pop-ups a moment later. The navigation handlers build on the small Show and Hide
 * helpers, some of which also touch the bottom bar or the stack, so their order matters. Both ways
 * into a ride end in startLoading, which puts up the loading window and runs its scene load.
 */
#include "frontend/lobby/MapChoosePlane.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/media/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/ResourceManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/loading/LoadingGame.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/startup/bikeSelection.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "frontend/garage/GarageManager.h"
#include "frontend/garage/ShopCameraRotate.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "frontend/lobby/MainMenuScript.h"
#include "frontend/rewards/DailyRewardSystem.h"
#include "frontend/tracks/levelScript.h"
#include "platform/Callback.h"
#include "platform/Platform.h"
#include "ride/killrace/TimeChallengeController.h"
#include "services/ads/AdSourcesManager.h"
#include "services/promotion/AdHighlyRecommented.h"
#include "services/promotion/PromotionGameManager.h"

namespace {
const engine::StaticReset resetMapChoosePlane{[] { MapChoosePlane::Instance.reset(); }};

// Flags of the persistent root; without one every flag reads as clear.
bool rootFlag(bool LoadingOnces::*flag) { return LoadingOnces::Instance && (*LoadingOnces::Instance).*flag; }

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->setActive(active);
}

bool shown(const engine::Ref<engine::Object>& object) { return object && object->activeSelf(); }

void wire(const engine::Ref<engine::Button>& button, EventTriggerListener::Action action) {
    EventTriggerListener::OnClickAddListener(button.get(), std::move(action));
}

// Calls an operation of a stacked window that its own screen provides, when it has it.
void callOnWindow(UIType type, const char* method) {
    UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(type);
    // The lookup finds the window only once it is on the stack, so callers push it first.
    if (window && window->hasMethod(method)) window->call(method);
}

bool haveHighlyPromotedGames() {
    return PromotionGameManager::instance && !PromotionGameManager::instance->HighlyPromotionGameInfoList().empty();
}
}  // namespace

void MapChoosePlane::onCreate() {
    Instance = this;
    engine::KeyValueStore& store = engine::App::current().store();
    if (!store.hasKey("SelectedTrack")) store.setString("SelectedTrack", "beach");
    // Looked up ahead of the wiring below, which passes it on with the other buttons.
    _rateBtn = GameUtility::FindDeepChild<engine::Button>(object(), "ButtonRate");
    // Starts hidden; onFrame shows it once a reward video is loaded.
    if (_freeCoinBtn) _freeCoinBtn->object().setActive(false);
    setActive(_mapLevelScr, false);
    if (_backBtn) _backBtn->object().setActive(false);

    wire(_playBtn, [this] { OnClickPlayGameBtn(); });
    wire(_mapBtn, [this] { OnClickMapBtn(); });
    wire(_shopBtn, [this] { OnClickShopBtn(); });
    wire(_rankBtn, [this] { OnClickRankBtn(); });
    wire(_lobbyBtn, [this] { OnClickLobbyBtn(); });
    wire(_settingBtn, [this] { OnClickSettingBtn(); });
    wire(_rateBtn, [this] { onClickRateBtn(); });
    wire(_selfInfoBtn, [this] { OnClickSelfInfoBtn(); });

    // Registers the methods under the names that invoke uses for its delayed calls; renaming one
    // here means renaming it in onEnable or OnClickSpecialOfferBtn too.
    method("PlayMusic", &MapChoosePlane::PlayMusic);
    method("ClickSalesBtn", &MapChoosePlane::ClickSalesBtn);
}

void MapChoosePlane::onStart() { InitSelfInfo(); }

void MapChoosePlane::onEnable() {
    // The listener volume is global, so a level set before the lobby came up would still apply.
    engine::AudioListener::volume = 1.f;
    ShowBottomPanel();
    invoke("PlayMusic", 0.5f);
    RegisterEvent();
    // Back from a ride to go on to the next level or to try again.
    if (rootFlag(&LoadingOnces::isToNextLevel) || rootFlag(&LoadingOnces::isRetryCurrentLevel)) ShowMapChoosePlane();
    // After a settlement the promoted-game pop-up is left to showAfterSettlement, so that it
    // follows the interstitial and does not compete with it.
    if (rootFlag(&LoadingOnces::isFirstAppShowHighRecommented) && !rootFlag(&LoadingOnces::isShowAdsFromSettlement))
        ShowHighRecommentedOnEnable();
    // MainMenuScript sets its Instance in its own onStart, so a sequence run directly from here
    // could find it still unset and skip the daily reward.
    startRoutine(DelayTimeCallback(0.1f, [this] { popUpSequence(); }));
}

// Mirrors the registration in onEnable, so that hiding and showing the window again does not leave
// handlers registered twice.
void MapChoosePlane::onDisable() { UnRegisterEvent(); }

void MapChoosePlane::onDestroy() { Instance.reset(); }

void MapChoosePlane::onFrame() {
    if (_freeCoinBtn) {
        const bool ready = AdSourcesManager::instance && AdSourcesManager::instance->rewardVideoLoaded;
        // Compares first, so the object is switched only when readiness changes and not on each
        // frame.
        if (_freeCoinBtn->object().activeSelf() != ready) _freeCoinBtn->object().setActive(ready);
    }
    if (!isInitWidth && bottomGrid) {
        const float width = bottomGrid->object().getComponent<engine::RectTransform>()->width();
        // The width reads 0 until the layout has run, so this is retried each frame until it is
        // known and then done once. The bar is split into five cells: a width of 1080 gives cells
        // of 216, with their height unchanged.
        if (width != 0.f) {
            bottomGrid->setCellSize({width / 5.f, bottomGrid->cellSize().y});
            isInitWidth = true;
            GameConfig::realScreenWidth = width;
        }
    }
}

// The callback is taken by value, which keeps it in the routine's own frame across the wait; a
// reference to the caller's temporary would dangle by then.
engine::Routine MapChoosePlane::DelayTimeCallback(float time, std::function<void()> callBack) {
    co_await wait(time);
    if (callBack) callBack();
}

void MapChoosePlane::popUpSequence() {
    if (TimeChallengeController* race = TimeChallengeController::Instance.get()) {
        // At most one of three pop-ups comes up, in this order: the ended race's result, the daily
        // reward, the race invitation. A race still running with no reward due shows none of them,
        // and going on to the next level skips the reward but not the invitation.
        const bool running = race->IsInTimeRace();
        if (running && race->CheckTimeRaceResult()) {
            // The ended race's result is up; nothing else this visit.
        } else if (!rootFlag(&LoadingOnces::isToNextLevel) && DailyRewardSystem::Instance &&
                   DailyRewardSystem::Instance->HasDailyReward() && MainMenuScript::Instance) {
            MainMenuScript::Instance->dailyBonusFtn();
        } else if (!running) {
            race->OpenTimeRaceInvitation();
        }
    }
    // Independent of the choice above, so the settlement ad can follow a pop-up of the same visit.
    if (rootFlag(&LoadingOnces::isShowAdsFromSettlement)) showAfterSettlement();
}

// Needs the persistent root to exist, which the caller's flag test has established. The flag is
// cleared first, so one settlement leads to one attempt.
void MapChoosePlane::showAfterSettlement() {
    LoadingOnces::Instance->isShowAdsFromSettlement = false;
    AdSourcesManager* ads = AdSourcesManager::instance.get();
    if (ads && ads->IsInterstitialVideoReady()) {
        ads->ShowInterstitial(
            [self = engine::Ref<MapChoosePlane>(this)] {
                // The callback may run after this window is gone, so it holds a Ref and tests it
                // before use.
                if (!self) return;
                // While the first-show flag is still set, the one-time path is taken, which also
                // clears it; otherwise the pop-up is asked directly.
                if (rootFlag(&LoadingOnces::isFirstAppShowHighRecommented)) self->ShowHighRecommentedOnEnable();
                else if (self->adHighlyRecommentedPlane) self->adHighlyRecommentedPlane->CheckIsShowAdHighlyRecommented(false);
            },
            false);
        return;
    }
    // Reached when no interstitial is ready: the pop-up is asked at once instead of after an ad.
    if (adHighlyRecommentedPlane) adHighlyRecommentedPlane->CheckIsShowAdHighlyRecommented(true);
}

// Called on enable, when the promotion data arrives and after the settlement ad. The flag is
// cleared only once the checks pass, so a call that comes before the game list is filled leaves it
// set and the download event can try again.
void MapChoosePlane::ShowHighRecommentedOnEnable() {
    if (!rootFlag(&LoadingOnces::isFirstAppShowHighRecommented) || !haveHighlyPromotedGames()) return;
    if (!UIMainController::instance || UIMainController::instance->GetCurrentUIType() == UIType::Loading) return;
    LoadingOnces::Instance->isFirstAppShowHighRecommented = false;
    startRoutine(DelayTimeCallback(0.01f, [this] {
        if (adHighlyRecommentedPlane) adHighlyRecommentedPlane->CheckIsShowAdHighlyRecommented(true);
    }));
}

void MapChoosePlane::RegisterEvent() {
    EventStringEnum::OnChooseMap.add(*this, &MapChoosePlane::OnChooseMapEvent);
    EventStringEnum::OnSelfInfoChanged.add(*this, &MapChoosePlane::InitSelfInfo);
    EventStringEnum::OnHighlyRecommentedDataDownload.add(*this, &MapChoosePlane::ShowHighRecommentedOnEnable);
}

void MapChoosePlane::UnRegisterEvent() {
    EventStringEnum::OnChooseMap.remove(*this, &MapChoosePlane::OnChooseMapEvent);
    EventStringEnum::OnSelfInfoChanged.remove(*this, &MapChoosePlane::InitSelfInfo);
    EventStringEnum::OnHighlyRecommentedDataDownload.remove(*this, &MapChoosePlane::ShowHighRecommentedOnEnable);
}

void MapChoosePlane::setSettingInteractable(bool interactable) {
    if (_settingBtn) _settingBtn->setInteractable(interactable);
}

// The argument is a reference to one of the five flags cleared here, so it must be set last; set
// earlier, it would be wiped again.
void MapChoosePlane::cameraTo(bool& viewpoint) {
    ShopCameraRotate::rotateToShopCamera = false;
    ShopCameraRotate::rotateToLobbyCamera = false;
    ShopCameraRotate::rotateToColdWeaponCamera = false;
    ShopCameraRotate::rotateToThermalWeaponCamera = false;
    ShopCameraRotate::rotateToMapCamera = false;
    viewpoint = true;
}

// The button has two roles: with the level panel closed it opens it, and with the panel open it
// starts the chosen level.
void MapChoosePlane::OnClickPlayGameBtn() {
    if (!shown(_mapLevelScr)) ShowMapChoosePlane();
    else if (levelScript::Instance) levelScript::Instance->LetsGo();
}

void MapChoosePlane::OnClickMapBtn() { ShowMapChoosePlane(); }

void MapChoosePlane::OnClickShopBtn() {
    setSettingInteractable(false);
    HideMainMenu();
    // Hidden directly, since HideMapChoosePlane would also bring back the bottom bar, which the
    // shop keeps hidden.
    setActive(_mapLevelScr, false);
    HideBottomPanel();
    ShowGarage(true);
    cameraTo(ShopCameraRotate::rotateToShopCamera);
    if (UIMainController::instance) {
        // The stack is emptied first, so the shop is not laid over an earlier window.
        // OnClickBcakBtn relies on ShopPlane being on top.
        UIMainController::instance->Clear();
        UIMainController::instance->Push(UIType::ShopPlane);
    }
}

void MapChoosePlane::OnClickRankBtn() {
    setSettingInteractable(true);
    HideMainMenu();
    HideMapChoosePlane();
    HideGarage();
    // By this point the lobby's own panels have been switched, so without a window stack the
    // button still leaves the main menu and garage hidden.
    if (!UIMainController::instance) return;
    UIMainController::instance->Clear();
    UIMainController::instance->Push(UIType::LeaderBoard);
    callOnWindow(UIType::LeaderBoard, "OnClickHighScoresBtn");
}

void MapChoosePlane::OnClickLobbyBtn() {
    setSettingInteractable(true);
    ShowMainMenu();
    // Also brings back the bottom bar, which the shop and the level panel hide.
    HideMapChoosePlane();
    ShowGarage(true);
    cameraTo(ShopCameraRotate::rotateToLobbyCamera);
    if (UIMainController::instance) UIMainController::instance->Clear();
}

void MapChoosePlane::OnClickSettingBtn() {
    UIMainController* stack = UIMainController::instance.get();
    // Settings do not open over the level panel, the shop or themselves; the last test keeps a
    // repeated press from stacking a second copy.
    if (!stack || shown(_mapLevelScr)) return;
    const UIType top = stack->GetCurrentUIType();
    if (top == UIType::ShopPlane || top == UIType::Setting) return;
    // The level panel is known to be hidden here, so what this call adds is showing the bottom
    // bar.
    HideMapChoosePlane();
    stack->Push(UIType::Setting);
}

void MapChoosePlane::onClickRateBtn() { platform::launcher().openUrl(GameConfig::RateGameAndroidUrl); }

void MapChoosePlane::OnClickSelfInfoBtn() {
    if (!UIMainController::instance) return;
    // Pushed without a Clear, unlike the shop and the leaderboard, so windows already open stay
    // beneath it.
    UIMainController::instance->Push(UIType::SelfProfile);
    callOnWindow(UIType::SelfProfile, "OnPlaneEnable");
}

void MapChoosePlane::ShowMapChoosePlane() {
    // Comes before the early return, so pressing the map button with the panel already open still
    // closes the windows over it.
    if (UIMainController::instance) UIMainController::instance->Clear();
    if (shown(_mapLevelScr)) return;
    setSettingInteractable(false);
    HideBottomPanel();
    setActive(_mapLevelScr, true);
    HideMainMenu();
    // The garage stays on as a backdrop, but without the bike and with dragging off; DoStartGame
    // sets both flags back.
    ShowGarage(false);
    cameraTo(ShopCameraRotate::rotateToMapCamera);
}

void MapChoosePlane::HideMapChoosePlane() {
    setActive(_mapLevelScr, false);
    ShowBottomPanel();
}

void MapChoosePlane::ShowMainMenu() {
    if (UIMainController::instance) UIMainController::instance->Clear();
    if (!shown(_mainMenuGO)) setActive(_mainMenuGO, true);
}

void MapChoosePlane::HideMainMenu() { setActive(_mainMenuGO, false); }
void MapChoosePlane::ShowBottomPanel() { setActive(_bottomPlane, true); }
void MapChoosePlane::HideBottomPanel() { setActive(_bottomPlane, false); }
void MapChoosePlane::ShowTopPanel() { setActive(_topPlane, true); }
void MapChoosePlane::HideTopPanel() { setActive(_topPlane, false); }
void MapChoosePlane::ShowRateBtn() { setActive(_rateBtnGO, true); }
void MapChoosePlane::HideRateBtn() { setActive(_rateBtnGO, false); }
void MapChoosePlane::HideGarage() { setActive(_garageGO, false); }

void MapChoosePlane::ShowGarage(bool showBike) {
    setActive(_garageGO, true);
    if (GarageManager* garage = GarageManager::instance.get()) {
        if (showBike) garage->ShowBike();
        else garage->HideBike();
    } else {
        // Without a manager the choice is kept in its static flag, which needs no instance.
        GarageManager::shouldShowBike = showBike;
    }
    ShopCameraRotate::dragEnabled = showBike;
}

void MapChoosePlane::OnClickBcakBtn() {
    // Acts only with the shop on top; with another window there, the press is ignored.
    if (!UIMainController::instance || UIMainController::instance->GetCurrentUIType() != UIType::ShopPlane) return;
    if (_backBtn) _backBtn->object().setActive(false);
    ShowBottomPanel();
    OnClickLobbyBtn();
}

void MapChoosePlane::OnClickBackInMapChoosePlane() { OnClickLobbyBtn(); }

void MapChoosePlane::OnClickFreeCoins() { OnClickWatchVideoBtn(); }

void MapChoosePlane::OnClickWatchVideoBtn() {
    if (!AdSourcesManager::instance) return;
    AdSourcesManager::instance->ShowRewardVedio(
        platform::whileAlive(engine::Ref<MapChoosePlane>(this), [](MapChoosePlane&, bool completed) {
            // The reward passes through UseMoney as a negative spend, so a reward of 50 would be
            // given as -50. A video that was not completed pays nothing.
            if (completed) ArchiveData::GetInstance().UseMoney(-GameConfig::watchVideoRewardNum);
        }));
}

void MapChoosePlane::OpenRatingPanel() {
    if (AudioManager::instance) AudioManager::instance->PlayEffect(SoundType::Sound_Button);
    platform::rating().show();
}

void MapChoosePlane::ClickSalesBtn() {
    if (storeBtnHandlers::Instance) storeBtnHandlers::Instance->OnClickSalesBtn();
}

void MapChoosePlane::OnClickSpecialOfferBtn() {
    OnClickShopBtn();
    // The sales press comes 0.1 seconds after the shop is opened, not within the same call;
    // ClickSalesBtn does nothing if its handler has no instance by then.
    invoke("ClickSalesBtn", 0.1f);
}

void MapChoosePlane::OnClickPlayGameBtn(const std::string& mapName) {
    GameConst::GetInstance().currentMapName = mapName;
    if (mapName.empty()) return;
    HideTopPanel();
    HideBottomPanel();
    startLoading(mapName);
}

void MapChoosePlane::DoStartGame() {
    // Opening the level panel turned the bike and dragging off. These flags are static and would
    // stay off after the lobby is gone, so they are restored before the ride loads.
    GarageManager::shouldShowBike = true;
    ShopCameraRotate::dragEnabled = true;
    HideTopPanel();
    HideBottomPanel();
    // Copies the stored weapon index into a static before loading starts, so it does not depend on
    // this window staying alive.
    bikeSelection::bikeCount = ArchiveData::GetInstance().GetFirstWeaponIndex();
    startLoading("desert");
}

void MapChoosePlane::startLoading(const std::string& sceneName) {
    if (!UIMainController::instance) return;
    // The window is pushed before it is looked up, because the load routine belongs to it. If the
    // lookup gives something other than a LoadingGame, no scene load is started.
    UIMainController::instance->Push(UIType::Loading);
    if (auto* loading = dynamic_cast<LoadingGame*>(UIWindowManager::GetInstance().GetWindow(UIType::Loading)))
        startRoutine(loading->LoadScene(sceneName));
}

void MapChoosePlane::OnChooseMapEvent(std::string /*mapName*/, int mapIndex, bool /*isLocked*/) {
    // Of the event's values just the index is kept; the name and the lock state are ignored.
    _currentMapIndex = mapIndex;
}

void MapChoosePlane::PlayMusic() {
    if (AudioManager::instance) AudioManager::instance->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
}

void MapChoosePlane::OnWindowEnter() { PlayMusic(); }

void MapChoosePlane::InitSelfInfo() {
    // On a profile without an avatar this call also picks and stores one, so later refreshes show
    // the same picture.
    if (_selfHeadImg) _selfHeadImg->setSprite(ResourceManager::GetInstance().GetHeadSprite(GetHeadIconIndex(false)));
    if (_selfNameTxt) _selfNameTxt->setText(GetSelfDisPlayName());
}

int MapChoosePlane::GetHeadIconIndex(bool isUpdateNum) {
    int index = ArchiveData::GetInstance().GetSelfHeadSpriteIndex();
    // Avatar numbers start at 1, and 0 or less counts as none stored. With 12 avatars the draw is
    // Range(1, 13), and the result is saved at once. With an avatar already stored, isUpdateNum
    // merely writes the same number again.
    if (index <= 0) {
        const int avatars = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
        index = engine::Random::Range(1, avatars + 1);
        ChangeHeadIconIndex(index);
    } else if (isUpdateNum) {
        ChangeHeadIconIndex(index);
    }
    return index;
}

void MapChoosePlane::ChangeHeadIconIndex(int index) { ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index); }

std::string MapChoosePlane::GetSelfDisPlayName() const { return ArchiveData::GetInstance().GetSelfName(); }
