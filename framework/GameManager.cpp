/*
 * Publishes the component as Instance while it lives, stops the music when enabled and lowers the
 * game-end flag when disabled.
 */
#include "framework/GameManager.h"

#include "engine/Statics.h"
#include "framework/AudioManager.h"
#include "framework/GameConst.h"

namespace {
const engine::StaticReset resetGameManager{[] { GameManager::Instance.reset(); }};
}

void GameManager::onCreate() { Instance = this; }

void GameManager::onEnable() {
    // There may be no audio manager, so its instance is tested first.
    if (AudioManager::instance) AudioManager::instance->StopPlayGameingMusic();
}

void GameManager::onDisable() { GameConst::GetInstance().isGameEnd = false; }

void GameManager::onDestroy() { engine::clearIfSelf(Instance, this); }
