#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Matches a canvas to the screen's height on screens wider than 16:9, else to its width.
class UIAdaptation : public engine::Component {
public:
    static inline engine::Ref<UIAdaptation> defaultManager;

    static float Width();
    static float Height();
    static float ScaleFactor();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
};
