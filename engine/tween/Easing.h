#pragma once

namespace engine {

// Easing curves: how a tween moves from its start (0) to its end (1) over its duration.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve at `t` (kept within 0..1): exactly 0 at 0 and exactly 1 at 1; back and elastic
// curves overshoot in between.
float ease(Ease curve, float t);

}  // namespace engine
