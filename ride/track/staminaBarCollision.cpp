/*
 * Moves the object further along the road each time the player has passed it, into a drawn lane
 * and at a fixed height. The step length is chosen once at start from the selected bike.
 */
#include "ride/track/staminaBarCollision.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "framework/startup/bikeSelection.h"
#include "ride/bike/heavyBikeTurns.h"

namespace {
constexpr std::array<float, 4> kLanes{6.174322f, 2.718078f, -0.38569f, 4.f};
constexpr float kHeight = 0.7293835f;
}  // namespace

float staminaBarCollision::spacing(int bikeCount) {
    switch (bikeCount) {
        case 1: case 2: return 400.f;
        case 3: case 4: case 7: return 700.f;
        case 5: case 6: case 8: return 1000.f;
        case 9: return 1300.f;
        case 10: return 1600.f;
        default: return 0.f;
    }
}

void staminaBarCollision::onStart() {
    xAxisLanes = kLanes;
    distance = spacing(bikeSelection::bikeCount);
    const std::string& scene = engine::SceneManager::activeScene();
    // In these scenes the rider model replaces the bike as the object whose z is compared.
    if ((scene.find("level5") != std::string::npos || scene.find("KnockOut") != std::string::npos) && player)
        if (const auto* bike = player->getComponent<heavyBikeTurns>(); bike && bike->player) player = bike->player;
}

void staminaBarCollision::onFrame() {
    if (!player || transform().position().z - player->transform().position().z >= -0.5f) return;
    const float lane = xAxisLanes[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    // The step counts from the object's old z, not the player's: with bike 4, an object at 99
    // passed by a player at 100 goes to 799.
    transform().setPosition({lane, kHeight, transform().position().z + distance});
}
