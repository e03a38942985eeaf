#pragma once
// A running tween as the tween system keeps it; game code holds engine::Tween handles instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenCore {
    // The target whose death ends the tween silently, and the key kill(target) matches.
    std::weak_ptr<char> targetLife;
    const void* targetKey = nullptr;

    std::function<void()> begin;        // takes the start value when the tween starts
    std::function<void(float)> apply;   // the value at a point of the curve, 0 start .. 1 end
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    float duration = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::string id;

    double delayPassed = 0.0;
    double elapsed = 0.0;
    std::int64_t bornFrame = 0;
    bool started = false;
    bool killed = false;

    bool targetGone() const { return targetKey && targetLife.expired(); }
};

}  // namespace engine
