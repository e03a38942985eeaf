/*
 * Gathers the scene changes in one object, made on the first GetInstance and dropped by the static
 * reset. The load methods go straight to SceneManager::loadScene and leave the async handle and
 * callback members untouched. OnGameMainMenu also stores the menu's name in GameValue before it
 * asks for the start scene.
 */
#include "framework/loading/LoadingScenesManager.h"

#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "framework/legacy/GameValue.h"

namespace {
const engine::StaticReset resetLoadingScenesManager{[] { LoadingScenesManager::instance.reset(); }};
}

LoadingScenesManager& LoadingScenesManager::GetInstance() {
    if (!instance) instance = std::make_unique<LoadingScenesManager>();
    return *instance;
}

void LoadingScenesManager::LoadStartScene() { engine::SceneManager::loadScene(s_StartScene); }

void LoadingScenesManager::ReloadNowScene() { engine::SceneManager::loadScene(engine::SceneManager::activeScene()); }

void LoadingScenesManager::LoadGameScene() { engine::SceneManager::loadScene(s_MenuScene); }

void LoadingScenesManager::OnGameMainMenu() {
    GameValue::s_CurrentSceneName = s_MenuScene;
    engine::SceneManager::loadScene(s_StartScene);
}

void LoadingScenesManager::QuitGame() { engine::App::current().quit(); }
