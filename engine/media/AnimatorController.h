#pragma once
#include <string>
#include <vector>

#include "engine/media/AnimationClip.h"

namespace engine {

// The data of an animation state machine, authored by scene code and registered as a typed
// resource (Resources::registerAsset<AnimatorController>) or handed to an Animator.

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.f;  // bools and triggers: non-zero is set; ints: rounded
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or a trigger; the others compare an int or a float with `threshold`.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorStateData {
    std::string name;
    AnimationClip clip;  // a Loop clip loops; any other holds its last frame
    float speed = 1.f;
};

// Taken when every condition holds (and, with an exit time, once the source state's normalized
// time has reached `exitTime`). An empty `from` is a transition from any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;  // seconds of cross-fade
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;  // tried in this order, from-any first
};

}  // namespace engine
