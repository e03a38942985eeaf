/*
 * Turns the older flow's integer events and the Back key into scene loads, pause events or
 * quitting. onCreate makes the first instance the controller, keeps it across scene loads and
 * registers one answer per event; onFrame then watches the key. Restart, menu and next set their
 * flags in LoadingOnces, if one exists, before asking for the load. Menu and start both load the
 * start scene and differ in the scene name left in GameValue.
 */
#include "framework/legacy/GameLogic.h"

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenEvents.h"
#include "framework/legacy/Events.h"
#include "framework/legacy/GameValue.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/LoadingOnces.h"
#include "platform/Platform.h"

namespace {
void listen(GameLogic& owner, Events event, void (*answer)(GameLogic&)) {
    engine::TweenEvents::addEventListener(eventId(event), owner, [&owner, answer](const engine::TweenEvent&) { answer(owner); });
}

void quitApplication() { engine::App::current().quit(); }
}  // namespace

GameLogic& GameLogic::Instance() {
    if (_logic) return *_logic;
    // _logic is set only in onCreate, so an instance may exist that it does not name yet; the
    // search finds that one instead of adding a second.
    if (const auto found = engine::findObjectsOfType<GameLogic>(); !found.empty()) return *found.front();
    engine::Object& holder = engine::spawn(engine::Object::create(kHolderName));
    return holder.addComponent<GameLogic>();
}

void GameLogic::onCreate() {
    // The copy must return before the registrations below, or each event would be answered twice
    // while it lives.
    if (_logic && !_logic.is(this)) {
        engine::destroy(object());
        return;
    }
    _logic = this;
    engine::dontDestroyOnLoad(object());
    listen(*this, Events::GAMERESTART, [](GameLogic& l) { l.restartGame(); });
    listen(*this, Events::MAINMENU, [](GameLogic& l) { l.toMainMenu(); });
    listen(*this, Events::BACKTOSTART, [](GameLogic& l) { l.backToStart(); });
    listen(*this, Events::GAMENEXT, [](GameLogic& l) { l.nextGame(); });
    listen(*this, Events::GAMESTART, [](GameLogic&) { LoadingScenesManager::GetInstance().LoadStartScene(); });
    listen(*this, Events::GAMEQUIT, [](GameLogic&) { quitApplication(); });
    listen(*this, Events::GAMEMORE, [](GameLogic&) { MoreGamesPage::ShowPage(); });
    listen(*this, Events::GAMERATE, [](GameLogic&) { platform::launcher().openStorePage(GameConfig::appPackageId); });
}

// A removed copy must leave _logic on the real controller, hence the comparison with this.
void GameLogic::onDestroy() { engine::clearIfSelf(_logic, this); }

void GameLogic::restartGame() {
    if (LoadingOnces::Instance) {
        LoadingOnces::Instance->isRetryCurrentLevel = true;
        LoadingOnces::Instance->isShowAdsFromSettlement = true;
    }
    LoadingScenesManager::GetInstance().ReloadNowScene();
}

void GameLogic::toMainMenu() {
    if (LoadingOnces::Instance) LoadingOnces::Instance->isShowAdsFromSettlement = true;
    mainMenuStep();
}

void GameLogic::backToStart() {
    GameValue::s_CurrentSceneName = s_StartScene;
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void GameLogic::nextGame() {
    if (LoadingOnces::Instance) {
        // Both this and toMainMenu end in mainMenuStep; isToNextLevel is what tells the two apart
        // afterwards.
        LoadingOnces::Instance->isToNextLevel = true;
        LoadingOnces::Instance->isShowAdsFromSettlement = true;
    }
    mainMenuStep();
}

void GameLogic::mainMenuStep() {
    GameValue::s_CurrentSceneName = s_MenuScene;
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void GameLogic::onFrame() {
    // A second copy lives on until the end of its first frame; only the one controller answers.
    if (_logic.is(this) && engine::Input::getKeyUp(engine::Key::Back)) onEscape();
}

void GameLogic::onEscape() {
    const std::string& scene = engine::SceneManager::activeScene();
    // The scene decides before the status does, since staus may still hold the value of the last
    // ride while the start or menu scene is active. During loading the key does nothing.
    if (scene == s_StartScene) return quitApplication();
    if (scene == s_MenuScene) return backToStart();
    if (scene == s_LoadingScene) return;
    // Pausing and continuing are only announced here; staus itself is not changed, so the key
    // alternates between the two only if the answers to these events update it.
    switch (GameValue::staus) {
        case GameStatu::Paused: engine::TweenEvents::dispatch(eventId(Events::GAMECONTINUE)); break;
        case GameStatu::InGame: engine::TweenEvents::dispatch(eventId(Events::GAMEPAUSE)); break;
        case GameStatu::Failed:
        case GameStatu::Completed: mainMenuStep(); break;
        case GameStatu::Init: break;
    }
}

void GameLogic::OnInterstitialClosed() { quitApplication(); }
