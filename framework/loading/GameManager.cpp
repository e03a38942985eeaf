/*
 * Publishes itself as the static Instance for the ride's lifetime, stops the gameplay music when
 * enabled and clears the shared isGameEnd flag when disabled.
 */
#include "framework/loading/GameManager.h"

#include "engine/core/Statics.h"
#include "framework/audio/AudioManager.h"
#include "framework/startup/GameConst.h"

namespace {
const engine::StaticReset resetGameManager{[] { GameManager::Instance.reset(); }};
}

void GameManager::onCreate() { Instance = this; }

void GameManager::onEnable() {
    if (AudioManager::instance) AudioManager::instance->StopPlayGameingMusic();
}

void GameManager::onDisable() { GameConst::GetInstance().isGameEnd = false; }

void GameManager::onDestroy() { engine::clearIfSelf(Instance, this); }
