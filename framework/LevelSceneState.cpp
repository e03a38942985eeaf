#include "framework/LevelSceneState.h"

bool levelSceneIsInGame() { return false; }
