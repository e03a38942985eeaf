#include "frontend/tracks/levelScript.h"

#include "engine/core/App.h"

int levelScript::GetRealLevel(int level) {
    if ((level & 15) == 0) return 16;
    return level % 16;
}

int levelScript::GetLevelEnemyDistance() {
    const int n = engine::App::current().store().getInt("levels", 0);
    return n < 102 ? 100 - n / 2 : 50;
}
