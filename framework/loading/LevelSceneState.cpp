/*
 * Answers false both without a GameController and in states other than INGAME.
 */
#include "framework/loading/LevelSceneState.h"

#include "framework/loading/GameController.h"

bool levelSceneIsInGame() {
    return GameController::instance && GameController::instance->CurState() == GameController::GameStatu::INGAME;
}
