/*
 * Tests the controller before its state; INGAME alone counts as a ride.
 */
#include "framework/LevelSceneState.h"

#include "framework/GameController.h"

bool levelSceneIsInGame() {
    return GameController::instance && GameController::instance->CurState() == GameController::GameStatu::INGAME;
}
