#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The ad facade and its companion, one in every scene that asks for ads. Spawn it first, so the
// scene's screens find it when they are enabled.
std::unique_ptr<engine::Object> adSources();

}  // namespace scenes
