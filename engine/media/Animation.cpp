/*
 * Steps one object's named clips through time, sends the events they pass and moves their blend
 * weights. Play, stop and cross-fade calls only set fields of the states; onFrame() then does the
 * work, running advance() and then fade() on one state after another. Events run game code in the
 * middle of that loop, so `moved_` tells advance() that its clip was changed, and `advancing_`
 * makes removeClip() wait.
 */
#include "engine/media/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

// Each state points back to its player, so the states are rebuilt with this object as owner
// instead of being copied. Time, weight and any fade start from their defaults.
Animation::Animation(const Animation& other)
    : Component(other),
      defaultClip_(other.defaultClip_),
      playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_) {
    for (const auto& s : other.states_) {
        auto copy = std::make_unique<AnimationState>(s->clip_, *this);
        copy->speed = s->speed;
        copy->layer = s->layer;
        copy->wrapMode = s->wrapMode;
        states_.push_back(std::move(copy));
    }
}

AnimationState& Animation::addClip(const AnimationClip& clip) { return addClip(clip, clip.name); }

AnimationState& Animation::addClip(const AnimationClip& clip, std::string name) {
    // Replacing the clip inside the existing state keeps references to that state valid, along
    // with its speed, layer and play time.
    if (AnimationState* existing = find(name)) {
        existing->clip_ = clip;
        existing->clip_.name = std::move(name);
        return *existing;
    }
    AnimationClip named = clip;
    named.name = std::move(name);
    states_.push_back(std::make_unique<AnimationState>(std::move(named), *this));
    return *states_.back();
}

void Animation::removeClip(std::string_view name) {
    if (advancing_) {
        // An event handler may remove clips; the states stay put until the step is over.
        if (AnimationState* s = find(name)) halt(*s);
        pendingRemovals_.emplace_back(name);
        return;
    }
    std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

bool Animation::hasClip(std::string_view name) const { return find(name) != nullptr; }

AnimationState* Animation::find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    AnimationState* s = find(name);
    if (!s) Log::warning("animation: no clip \"" + std::string(name) + "\" on \"" + this->name() + "\"");
    return s;
}

const AnimationState* Animation::state(std::string_view name) const {
    const AnimationState* s = find(name);
    if (!s) Log::warning("animation: no clip \"" + std::string(name) + "\" on \"" + this->name() + "\"");
    return s;
}

void Animation::start(AnimationState& s) {
    s.playing_ = true;
    s.fresh_ = true;
    // Playing backwards starts at the far end: with length 2 and speed -1 the time begins at 2 and
    // runs down to 0.
    s.played_ = s.speed < 0.f ? s.clip_.length : 0.f;
    ++s.moved_;
}

// A handler may stop a clip and play it again at once, which leaves `playing_` true; the bump of
// `moved_` still shows the change.
void Animation::halt(AnimationState& s) {
    s.playing_ = false;
    s.fresh_ = false;
    s.played_ = 0.0;
    s.weight_ = 0.f;
    s.targetWeight_ = 0.f;
    s.fadeSpeed_ = 0.f;
    ++s.moved_;
}

bool Animation::stopsWith(const AnimationState& other, const AnimationState& target, PlayMode mode) const {
    if (&other == &target) return false;
    return mode == PlayMode::StopAll || other.layer == target.layer;
}

bool Animation::play(PlayMode mode) {
    if (defaultClip_.empty()) {
        Log::warning("animation: no default clip on \"" + name() + "\"");
        return false;
    }
    return play(defaultClip_, mode);
}

bool Animation::play(std::string_view name, PlayMode mode) {
    AnimationState* target = state(name);
    if (!target) return false;
    for (const auto& s : states_)
        if (s->playing_ && stopsWith(*s, *target, mode)) halt(*s);
    // A target in mid-fade keeps its time but jumps to full weight.
    if (!target->playing_) start(*target);
    target->weight_ = 1.f;
    target->targetWeight_ = 1.f;
    target->fadeSpeed_ = 0.f;
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength, PlayMode mode) {
    if (fadeLength <= 0.f) return play(name, mode);
    AnimationState* target = state(name);
    if (!target) return false;
    // Weight per second: a fade over 0.5 s moves at 2 per second, so a state at weight 0.4 fades
    // out in 0.2 s.
    const float speed = 1.f / fadeLength;
    for (const auto& s : states_) {
        if (!s->playing_ || !stopsWith(*s, *target, mode)) continue;
        s->targetWeight_ = 0.f;
        s->fadeSpeed_ = speed;
    }
    // A target that is already playing keeps its weight and fades up from there.
    if (!target->playing_) {
        start(*target);
        target->weight_ = 0.f;
    }
    target->targetWeight_ = 1.f;
    target->fadeSpeed_ = target->weight_ < 1.f ? speed : 0.f;
    return true;
}

void Animation::stop() {
    for (const auto& s : states_) halt(*s);
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) halt(*s);
}

void Animation::rewind() {
    for (const auto& s : states_) {
        s->setTime(0.f);
        // setTime() leaves `fresh_` alone; setting it here lets events at time 0 fire again, for
        // playing clips only.
        s->fresh_ = s->playing_;
    }
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->setTime(0.f);
        s->fresh_ = s->playing_;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = find(name);
    return s && s->playing_;
}

void Animation::onEnable() {
    if (playAutomatically_ && !defaultClip_.empty()) play(defaultClip_);
}

void Animation::onFrame() {
    const float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    advancing_ = true;
    // Handlers may add clips, which can reallocate the vector, so the loop goes by index and
    // rereads the size; the states themselves stay in place on the heap.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        advance(*states_[i], dt);
        fade(*states_[i], dt);
    }
    advancing_ = false;
    for (const std::string& name : pendingRemovals_)
        std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
    pendingRemovals_.clear();
}

void Animation::advance(AnimationState& s, float dt) {
    if (!s.playing_) return;
    const WrapMode mode = s.effectiveWrapMode();
    const double from = s.played_;
    const double to = from + static_cast<double>(dt) * s.speed;
    const bool fresh = s.fresh_;
    s.fresh_ = false;
    // Time is stored before the events run, so handlers read the new time and a time they set is
    // not overwritten.
    s.played_ = to;
    const unsigned mark = s.moved_;
    // Events run game code, which may stop, restart or move this clip: each such change ends
    // this step for the clip.
    for (const AnimationEvent& e : eventsCrossed(s.clip_, mode, from, to, fresh)) {
        if (!s.playing_ || s.moved_ != mark) return;
        object().send(e.function, e.parameter);
    }
    // Only Once ends by itself; the other modes go on until stopped or faded out.
    if (!s.playing_ || s.moved_ != mark || mode != WrapMode::Once) return;
    const bool ended = s.speed >= 0.f ? to >= s.clip_.length : to <= 0.0;
    if (ended) halt(s);
}

void Animation::fade(AnimationState& s, float dt) {
    if (!s.playing_ || s.fadeSpeed_ <= 0.f) return;
    const float step = s.fadeSpeed_ * dt;
    // Snapping when no more than a step remains avoids overshoot: at fade speed 2 and dt 0.1 the
    // step is 0.2, so 0.9 goes straight to 1.
    if (std::fabs(s.targetWeight_ - s.weight_) <= step) {
        s.weight_ = s.targetWeight_;
        s.fadeSpeed_ = 0.f;
        if (s.targetWeight_ <= 0.f) halt(s);
    } else {
        s.weight_ += s.targetWeight_ > s.weight_ ? step : -step;
    }
}

}  // namespace engine
