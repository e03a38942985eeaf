#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// Blinks its image between full and dim every half second while enabled.
class ArrowColor : public engine::Component {
public:
    // Starts dim on the first blink when set, bright otherwise.
    bool isToUnOpaque = false;

    void ChangeImageIsOpaque();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    engine::Ref<engine::Image> _changeColorImg;
    int _changeTimes = 0;
};
