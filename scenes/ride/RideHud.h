#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The ride's interface root "graphics" with the level canvas: the ride HUD (health bar, speed and
// distance, coins, shield and pause buttons, slow-motion button and gauge, joystick, the cockpit
// panels), the slow-motion bundle panel and the level's windows. Its own buttons are wired here;
// references to the bike and cameras are wired by the ride scene.
std::unique_ptr<engine::Object> makeRideHud();

}  // namespace scenes
