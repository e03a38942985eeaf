#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Keeps an effect on the bike: the whole position, or, for the coin collect effect, the bike's
// height and place along the road with its own x.
class shieldPosition : public engine::Component {
public:
    engine::Ref<engine::Object> bike;
    bool isCoins = false;

    // Marks the coin collect effect by its name; nothing calls it at start.
    void start();

private:
    void onLateFrame() override;
};
