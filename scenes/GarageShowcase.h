#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace scenes {

// Where the showcase models stand in the lobby.
inline constexpr glm::vec3 kShowcaseStand{1.99f, 16.302f, 102.62f};

// The lobby's garage root "GarageRoot": the stand, the four bike-and-rider models with their
// dressers and clips, the tabs' showcase objects and the showcase manager.
std::unique_ptr<engine::Object> garageRoot();

}  // namespace scenes
