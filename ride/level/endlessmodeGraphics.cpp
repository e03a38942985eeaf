#include "ride/level/endlessmodeGraphics.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "frontend/tracks/levelScript.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

namespace {
const engine::StaticReset resetLevelCanvas{[] {
    endlessmodeGraphics::instance.reset();
    endlessmodeGraphics::gameMode.clear();
    endlessmodeGraphics::crashedOpponent = 0;
}};
}  // namespace

void endlessmodeGraphics::onCreate() { instance = this; }

void endlessmodeGraphics::onDestroy() { instance.reset(); }

void endlessmodeGraphics::onStart() {
    crashedOpponent = 0;
    levelNumber = engine::App::current().store().getInt("levels", 0);
    realLevel = levelScript::GetRealLevel(levelNumber);
    // No weapon-trial offer holds the start yet.
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
    gameMode = "Idle";
    if (player) {
        if (auto* bike = player->getComponent<heavyBikeTurns>(); bike && bike->player) player = bike->player;
    }
}

void endlessmodeGraphics::onFrame() {
    death = heavyBikeTurnControls::isdead;
    levelClear = heavyBikeTurnControls::levelClear;
    started = handleArrow::start;
}

void endlessmodeGraphics::revivePlayer() { engine::Log::info("revive offer: the rider is down"); }

void endlessmodeGraphics::gameOverFtn() { engine::Log::info("game over"); }
