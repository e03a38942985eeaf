#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// An animation state machine. Each frame (on scaled time, times `speed`) the current state's
// clip advances, its events call their methods, and the first transition whose conditions hold
// is taken; the triggers it tested are used up. Enabling the animator starts it over in its
// default state with its parameters at their defaults.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorController controller) { setController(std::move(controller)); }

    void setController(AnimatorController controller);
    const AnimatorController& controller() const { return controller_; }

    // Parameters. Setting or reading one that does not exist (or as another type) is logged.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Jumps to a state now, at `normalizedTime`, ending any cross-fade.
    void play(std::string_view state, float normalizedTime = 0.f);
    // Fades from the current state into `state` over `seconds`. A state already current, or
    // already being faded to, goes on as it is.
    void crossFade(std::string_view state, float seconds);

    // During a cross-fade the current state is the one being left; `nextStateName` names the
    // one coming.
    const std::string& currentStateName() const { return current_.name; }
    float currentNormalizedTime() const { return normalized(current_); }
    bool isInTransition() const { return next_.has_value(); }
    std::string nextStateName() const { return next_ ? next_->name : std::string(); }
    float nextNormalizedTime() const { return next_ ? normalized(*next_) : 0.f; }
    bool hasState(std::string_view name) const { return findState(name) != nullptr; }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

private:
    struct Playing {
        std::string name;
        double played = 0.0;  // seconds since the state began
        bool fresh = true;    // events at the start still to fire
    };
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        bool flag = false;  // bools and triggers
        int integer = 0;
        float number = 0.f;
    };

    void onEnable() override;
    void onFrame() override;

    const AnimatorStateData* findState(std::string_view name) const;
    Value* findParameter(std::string_view name, AnimatorParameterType type, const char* use);
    const Value* findParameter(std::string_view name, AnimatorParameterType type, const char* use) const;
    float normalized(const Playing& p) const;
    void resetParameters();
    void enter(std::string_view state, float normalizedTime);
    // Advances a state and fires its events; false when game code changed the machine meanwhile.
    bool advance(Playing& p, float dt);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitTimeReached(const AnimatorTransition& t, double before, double after) const;
    void tryTransitions(double before, double after);
    void begin(const AnimatorTransition& t);

    AnimatorController controller_;
    std::vector<std::pair<std::string, Value>> parameters_;
    Playing current_;
    std::optional<Playing> next_;
    float fadeDuration_ = 0.f;
    float fadeElapsed_ = 0.f;
    float speed_ = 1.f;
    bool enabledBefore_ = false;
    unsigned changes_ = 0;  // bumped by play, cross-fade and transitions
};

}  // namespace engine
