#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Hides its object once the player has passed it by ten units.
class gangster_hide : public engine::Component {
public:
    engine::Ref<engine::Object> player;  // the object tagged "Player"
    engine::Ref<engine::Object> target_obj;

private:
    void onStart() override;
    void onFrame() override;
};
