#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The ring of the current level on the 3D level map: whenever it is enabled it moves under the
// node of the stored level's real level.
class ringLocation : public engine::Component {
public:
    // The map's nodes in level order: entry 0 is real level 1.
    std::vector<engine::Ref<engine::Object>> levels;

private:
    void onEnable() override;
};
