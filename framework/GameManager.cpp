#include "framework/GameManager.h"

#include "engine/Statics.h"

namespace {
const engine::StaticReset resetGameManager{[] { GameManager::Instance.reset(); }};
}

void GameManager::onCreate() { Instance = this; }

void GameManager::onEnable() {}

void GameManager::onDisable() {}

void GameManager::onDestroy() { engine::clearIfSelf(Instance, this); }
