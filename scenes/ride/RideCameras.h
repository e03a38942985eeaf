#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The main camera "Main Camera" with the chase camera, the view controller and the shake of its
// lens; it is off while the intro sweep flies.
std::unique_ptr<engine::Object> makeMainCamera();

}  // namespace scenes
