#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// Objects of the framework that more than one scene carries.

// The music and effects player with its two sources ("AudioSource_Music", "AudioSource_Sound").
std::unique_ptr<engine::Object> audioManagerObject();
// The holder of the navigation state between the lobby and a ride; starting, it runs time at 1.
std::unique_ptr<engine::Object> bikeSelectionObject();
// Scales a root canvas with the screen, matched to its height on screens wider than 16:9.
void adaptToScreen(engine::Object& canvas);

}  // namespace scenes
