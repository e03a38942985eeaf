/*
 * Runs a state machine over clips: one current state and, during a fade, one coming in. onFrame()
 * moves their time on and sends the events passed; outside a fade it then tests the transitions
 * against the parameters and the normalized time before and after the step. enter(), crossFade()
 * and begin() bump `changes_` when they move the machine, so that a step under way in advance()
 * stops when an event handler has caused such a move.
 */
#include "engine/media/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const char* typeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

// Taken by value because onEnable() passes `controller_` itself. Parameters go back to their
// defaults and any fade is dropped before the first state is entered.
void Animator::setController(AnimatorController controller) {
    controller_ = std::move(controller);
    resetParameters();
    next_.reset();
    const std::string& first = controller_.defaultState.empty() && !controller_.states.empty()
                                   ? controller_.states.front().name
                                   : controller_.defaultState;
    if (!first.empty()) enter(first, 0.f);
}

void Animator::resetParameters() {
    parameters_.clear();
    for (const AnimatorParameter& p : controller_.parameters) {
        // Each field gets the default in its own form, and `type` decides which one is read: 2.5
        // becomes true, 3 and 2.5.
        Value v;
        v.type = p.type;
        v.flag = p.defaultValue != 0.f;
        v.integer = static_cast<int>(std::lround(p.defaultValue));
        v.number = p.defaultValue;
        parameters_.emplace_back(p.name, v);
    }
}

const AnimatorStateData* Animator::findState(std::string_view name) const {
    for (const AnimatorStateData& s : controller_.states)
        if (s.name == name) return &s;
    return nullptr;
}

const Animator::Value* Animator::findParameter(std::string_view name, AnimatorParameterType type,
                                               const char* use) const {
    for (const auto& [n, v] : parameters_) {
        if (n != name) continue;
        // A trigger may be used where a bool is asked for, but not the other way round.
        const bool readsTrigger = type == AnimatorParameterType::Bool && v.type == AnimatorParameterType::Trigger;
        if (v.type == type || readsTrigger) return &v;
        Log::warning("animator: parameter \"" + std::string(name) + "\" on \"" + this->name() + "\" is a " +
                     typeName(v.type) + ", not a " + use);
        return nullptr;
    }
    Log::warning("animator: no parameter \"" + std::string(name) + "\" on \"" + this->name() + "\"");
    return nullptr;
}

Animator::Value* Animator::findParameter(std::string_view name, AnimatorParameterType type, const char* use) {
    return const_cast<Value*>(std::as_const(*this).findParameter(name, type, use));
}

void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = findParameter(name, AnimatorParameterType::Bool, "bool")) v->flag = value;
}
bool Animator::getBool(std::string_view name) const {
    const Value* v = findParameter(name, AnimatorParameterType::Bool, "bool");
    return v && v->flag;
}
void Animator::setInteger(std::string_view name, int value) {
    if (Value* v = findParameter(name, AnimatorParameterType::Int, "int")) v->integer = value;
}
int Animator::getInteger(std::string_view name) const {
    const Value* v = findParameter(name, AnimatorParameterType::Int, "int");
    return v ? v->integer : 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = findParameter(name, AnimatorParameterType::Float, "float")) v->number = value;
}
float Animator::getFloat(std::string_view name) const {
    const Value* v = findParameter(name, AnimatorParameterType::Float, "float");
    return v ? v->number : 0.f;
}
// The trigger stays raised across frames until a transition that tests it is taken or it is reset.
void Animator::setTrigger(std::string_view name) {
    if (Value* v = findParameter(name, AnimatorParameterType::Trigger, "trigger")) v->flag = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (Value* v = findParameter(name, AnimatorParameterType::Trigger, "trigger")) v->flag = false;
}
bool Animator::hasParameter(std::string_view name) const {
    for (const auto& entry : parameters_)
        if (entry.first == name) return true;
    return false;
}

// Not wrapped: a loop of length 2 played for 5 seconds gives 2.5. exitTimeReached() needs the
// whole loops counted.
float Animator::normalized(const Playing& p) const {
    const AnimatorStateData* s = findState(p.name);
    if (!s || s->clip.length <= 0.f) return 0.f;
    return static_cast<float>(p.played / s->clip.length);
}

void Animator::enter(std::string_view state, float normalizedTime) {
    const AnimatorStateData* s = findState(state);
    // The name is copied before `current_` is overwritten, since `state` may be a view of the
    // current name.
    current_ = Playing{std::string(state), static_cast<double>(normalizedTime) * (s ? s->clip.length : 0.f), true};
    next_.reset();
    ++changes_;
}

void Animator::play(std::string_view state, float normalizedTime) {
    if (!findState(state)) {
        Log::warning("animator: no state \"" + std::string(state) + "\" on \"" + name() + "\"");
        return;
    }
    enter(state, normalizedTime);
}

void Animator::crossFade(std::string_view state, float seconds) {
    if (!findState(state)) {
        Log::warning("animator: no state \"" + std::string(state) + "\" on \"" + name() + "\"");
        return;
    }
    // In a fade only the incoming state is compared, so fading back to the state being left is
    // accepted and starts it from 0.
    if (next_ ? next_->name == state : current_.name == state) return;
    if (seconds <= 0.f) {
        enter(state, 0.f);
        return;
    }
    next_ = Playing{std::string(state), 0.0, true};
    fadeDuration_ = seconds;
    fadeElapsed_ = 0.f;
    ++changes_;
}

void Animator::onEnable() {
    // Coming back after being switched off starts the machine over, as a fresh one would.
    if (enabledBefore_) setController(controller_);
    enabledBefore_ = true;
}

bool Animator::advance(Playing& p, float dt) {
    const AnimatorStateData* s = findState(p.name);
    if (!s) return true;
    const double from = p.played;
    const double to = from + static_cast<double>(dt) * s->speed;
    const bool fresh = p.fresh;
    p.fresh = false;
    p.played = to;
    // Once and Default become ClampForever, so a state that does not loop stays current past its
    // end until something moves the machine.
    const WrapMode mode = s->clip.wrapMode == WrapMode::Loop || s->clip.wrapMode == WrapMode::PingPong
                              ? s->clip.wrapMode
                              : WrapMode::ClampForever;
    const unsigned mark = changes_;
    for (const AnimationEvent& e : eventsCrossed(s->clip, mode, from, to, fresh)) {
        // Handlers may drop `next_` or replace the controller, so `p` and `s` are not touched once
        // events start.
        if (changes_ != mark) return false;
        object().send(e.function, e.parameter);
    }
    return changes_ == mark;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value* v = nullptr;
        for (const auto& [n, value] : parameters_)
            if (n == c.parameter) v = &value;
        // A missing parameter fails the condition, even IfNot.
        if (!v) return false;
        // Bools and triggers count as 1 or 0, so the numeric modes work on them too.
        const double number = v->type == AnimatorParameterType::Int     ? v->integer
                              : v->type == AnimatorParameterType::Float ? v->number
                                                                        : (v->flag ? 1.0 : 0.0);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = number != 0.0; break;
            case AnimatorConditionMode::IfNot: holds = number == 0.0; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// With exit time 0.75, a looping step from 0.7 to 0.8 gives floor(-0.05) = -1 and floor(0.05) = 0
// and passes; 0.8 to 0.9 gives 0 twice and does not. Conditions that come true after that point
// wait for the next loop.
bool Animator::exitTimeReached(const AnimatorTransition& t, double before, double after) const {
    if (!t.hasExitTime) return true;
    const AnimatorStateData* s = findState(current_.name);
    const bool loops = s && (s->clip.wrapMode == WrapMode::Loop || s->clip.wrapMode == WrapMode::PingPong);
    // A looping state passes its exit time once per loop; any other stays past it.
    if (loops) return std::floor(before - t.exitTime) < std::floor(after - t.exitTime);
    return after >= t.exitTime;
}

void Animator::tryTransitions(double before, double after) {
    auto tryOne = [&](const AnimatorTransition& t) {
        if (t.conditions.empty() && !t.hasExitTime) return false;  // would fire every frame
        if (!conditionsHold(t) || !exitTimeReached(t, before, after)) return false;
        begin(t);
        return true;
    };
    // Transitions without a source state come first, in list order. Skipping those that lead to
    // the current state keeps them from restarting it every frame while their conditions hold.
    for (const AnimatorTransition& t : controller_.transitions)
        if (t.from.empty() && t.to != current_.name && tryOne(t)) return;
    for (const AnimatorTransition& t : controller_.transitions)
        if (t.from == current_.name && tryOne(t)) return;
}

void Animator::begin(const AnimatorTransition& t) {
    // Only the triggers this transition tested are cleared; others stay raised. It happens before
    // the target is looked up, so a missing target uses them up too.
    for (const AnimatorCondition& c : t.conditions)
        for (auto& [n, v] : parameters_)
            if (n == c.parameter && v.type == AnimatorParameterType::Trigger) v.flag = false;
    if (!findState(t.to)) {
        Log::warning("animator: transition to missing state \"" + t.to + "\" on \"" + name() + "\"");
        return;
    }
    if (t.duration <= 0.f) {
        enter(t.to, 0.f);
        return;
    }
    next_ = Playing{t.to, 0.0, true};
    fadeDuration_ = t.duration;
    fadeElapsed_ = 0.f;
    ++changes_;
}

void Animator::onFrame() {
    const float dt = Time::deltaTime() * speed_;
    if (dt <= 0.f || controller_.states.empty()) return;
    // No transition is tested during a fade, so triggers raised meanwhile wait until it is over.
    if (next_) {
        // The order matters: if events of the current state change the machine, `next_` may be
        // empty, and the short circuit keeps it from being read.
        if (!advance(current_, dt) || !advance(*next_, dt)) return;
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) {
            // The incoming state keeps the time it played during the fade.
            current_ = std::move(*next_);
            next_.reset();
        }
        return;
    }
    const double before = normalized(current_);
    if (!advance(current_, dt)) return;
    tryTransitions(before, normalized(current_));
}

}  // namespace engine
