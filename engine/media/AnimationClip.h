#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// What a clip does when its time runs past its end. Default takes the player's own mode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// At `time` seconds into the clip, `function` is called on every component of the object that
// plays it, with `parameter` as its argument.
struct AnimationEvent {
    float time = 0.f;
    std::string function;
    MethodArg parameter;
};

// Clip data as scene code authors it (there are no curves: the headless engine only needs the
// timing). Register it with Resources::registerAsset<AnimationClip>(path, clip) or hand it to a
// player directly.
struct AnimationClip {
    std::string name;
    float length = 1.f;  // seconds
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;
};

// Clip time at play time `t` (seconds since the start, not wrapped) under `mode`.
float wrapClipTime(double t, float length, WrapMode mode);

// The events that playing from `from` to `to` passes over, in the order they are met. Time `to`
// counts; `from` counts only when `includeFrom` is set (the first step after a start).
std::vector<AnimationEvent> eventsCrossed(const AnimationClip& clip, WrapMode mode, double from, double to,
                                          bool includeFrom);

}  // namespace engine
