#pragma once
#include "engine/core/Component.h"

// The lobby's promoted-game pop-up. The lobby window holds one when the scene gives it; its
// picking and showing come with the cross-promotion.
class AdHighlyRecommented : public engine::Component {
public:
    // Shows a promoted game when `force` is set or the play count has reached the interval.
    virtual void CheckIsShowAdHighlyRecommented(bool /*force*/) {}
};
