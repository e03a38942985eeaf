#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The bike catalogue "WeaponManager": the Super Bike (id 1, owned from the first run) and the
// Classic Bike (id 2), with their prices and ratings.
std::unique_ptr<engine::Object> bikeCatalogue();

}  // namespace scenes
