#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// What every gun on a bike has: who fires it and the part a shot spins.
class WeaponBase : public engine::Component {
public:
    engine::Ref<engine::Object> Owner;      // the shooter; the root object when unset
    glm::vec3 TorqueSpeedAxis{0.f};         // degrees a second given to the spinning part per shot
    engine::Ref<engine::Object> TorqueObject;
};
