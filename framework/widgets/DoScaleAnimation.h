#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

namespace engine {
class Image;
}

// A repeating ripple: every `invokeTime` seconds a copy of the image grows to `targetScale` and
// fades out over `time` seconds, then goes.
class DoScaleAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> createImg;
    float time = 1.5f;
    float alphaNum = 0.5f;
    float targetScale = 1.2f;
    float invokeTime = 1.f;
    engine::Ease targetEase = engine::Ease::Linear;

    void CreateAnimation();

private:
    void onCreate() override;
};
