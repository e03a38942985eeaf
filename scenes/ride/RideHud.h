#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The ride's interface root "graphics" with the level canvas: the ride HUD (health bar, slow-motion
// button and gauge, joystick, the cockpit panels), the slow-motion bundle panel and the pause
// window with the steering-speed slider. Buttons are wired by the ride scene.
std::unique_ptr<engine::Object> makeRideHud();

}  // namespace scenes
