/*
 * Sets the shared ride values at creation and, at start, takes the rider from the bike body and
 * moves the wheel collider for certain rider models. The values are static, so they outlive the
 * component.
 */
#include "ride/bike/global_var.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/physics/WheelCollider.h"
#include "platform/Platform.h"
#include "ride/bike/heavyBikeTurns.h"

namespace {
const engine::StaticReset resetGlobals{[] {
    global_var::speed = 0.f;
    global_var::player_death = false;
    global_var::increase_in_speed = 0.f;
    global_var::boostCounter = 0;
}};
}  // namespace

// Gives lower values than creation does, speed 30 against 100, and leaves boostCounter alone.
void global_var::reset() {
    speed = 30.f;
    increase_in_speed = 0.35f;
    player_death = false;
}

void global_var::onCreate() {
    startGame = true;
    platform::systemInfo().setKeepAwake(true);
    speed = 100.f;
    increase_in_speed = 0.5f;
    player_death = false;
}

void global_var::onStart() {
    boostCounter = 0;
    if (auto* bike = getComponent<heavyBikeTurns>()) player = bike->player;
    if (!player || !wheelCollider) return;
    const std::string& model = player->name();
    // Matches anywhere in the name and minds case.
    if (model.find("playerFatguy") != std::string::npos || model.find("Player") != std::string::npos)
        wheelCollider->transform().setLocalPosition({0.f, 0.475f, -1.091508f});
}
