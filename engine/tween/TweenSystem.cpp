/*
 * Holds the shared tween cores and moves each one on once a frame. A core enters through add,
 * waits for a later frame, sits out its delay, calls begin once, then gets eased positions through
 * apply until finish ends it. All paths share the killed flag: finish and the kill methods only
 * set it, and afterLateFrame erases the marked cores after its loop, so callbacks can kill or add
 * tweens while the list is being walked.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times add up in float steps; a tween due within this much of its end is at its end.
constexpr double kEpsilon = 1e-5;
}  // namespace

TweenSystem& TweenSystem::get() { return App::current().system<TweenSystem>(); }

void TweenSystem::add(std::shared_ptr<TweenCore> core) {
    // afterLateFrame compares this with the current frame, so a new core takes no step in the
    // frame that made it.
    core->bornFrame = Time::frameCount();
    tweens_.push_back(std::move(core));
}

void TweenSystem::afterLateFrame() {
    const auto frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    // Callbacks may make or kill tweens; those made now wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holding a copy of the pointer keeps the core valid when a callback calls add and the
        // vector reallocates.
        const std::shared_ptr<TweenCore> core = tweens_[i];
        if (core->killed) continue;
        // A tween whose target is gone ends silently: no last apply and no callbacks.
        if (core->targetGone()) {
            core->killed = true;
            continue;
        }
        if (core->bornFrame == frame) continue;
        advance(*core, core->realTime ? real : scaled);
    }
    std::erase_if(tweens_, [](const auto& core) { return core->killed; });
}

void TweenSystem::advance(TweenCore& core, double dt) {
    if (!core.started) {
        core.delayPassed += dt;
        if (core.delayPassed + kEpsilon < core.delay) return;
        // With a delay of 0.5 and 0.53 passed, the first step gets 0.03. The max covers the
        // epsilon case, where the time passed is still a hair short of the delay and the
        // difference is negative.
        dt = std::max(0.0, core.delayPassed - core.delay);  // the rest of the frame counts
        core.started = true;
        core.begin();
    }
    core.elapsed += dt;
    const double duration = core.duration;
    // elapsed runs across all loops, so a duration of 2 with 3 loops ends at 6. Negative loops
    // never end by time, but a duration of zero or less finishes at once, which also keeps the
    // divisions below valid.
    if (duration <= 0.0 || (core.loops >= 0 && core.elapsed + kEpsilon >= duration * core.loops)) {
        finish(core, true);
        return;
    }
    const double loop = std::floor(core.elapsed / duration);
    const float within = static_cast<float>((core.elapsed - loop * duration) / duration);
    // Unless the type is Restart, odd loops run backward: with duration 2 and elapsed 2.5, loop is
    // 1 and within is 0.25, so 0.75 is eased.
    const bool forward = core.loopType == LoopType::Restart || static_cast<long long>(loop) % 2 == 0;
    core.apply(ease(core.ease, forward ? within : 1.f - within));
    if (core.onUpdate) core.onUpdate();
}

void TweenSystem::finish(TweenCore& core, bool complete) {
    if (core.killed) return;
    // Set before the callbacks run, so one that kills this same tween returns at the check above
    // and onComplete is not told twice.
    core.killed = true;
    if (!complete || core.targetGone()) return;
    // Completed while still in its delay: begin has to come before the first apply, as it does in
    // advance.
    if (!core.started) {
        core.started = true;
        core.begin();
    }
    // An even number of yoyo loops ends back at the start, so 2 loops land on 0 and 3 land on 1.
    const bool endsBack = core.loopType == LoopType::Yoyo && core.loops > 0 && core.loops % 2 == 0;
    core.apply(endsBack ? 0.f : 1.f);
    if (core.onUpdate) core.onUpdate();
    if (core.onComplete) core.onComplete();
}

int TweenSystem::killTarget(const void* key, bool complete) {
    int killed = 0;
    // Callbacks run by finish may add to tweens_, which would break iteration over it, so a copy
    // is walked. The killed check still sees a core that an earlier callback ended and leaves it
    // out of the count.
    const auto snapshot = tweens_;
    for (const auto& core : snapshot) {
        if (core->killed || core->targetKey != key) continue;
        finish(*core, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::killById(std::string_view id, bool complete) {
    int killed = 0;
    const auto snapshot = tweens_;
    for (const auto& core : snapshot) {
        if (core->killed || core->id != id) continue;
        finish(*core, complete);
        ++killed;
    }
    return killed;
}

bool TweenSystem::isTweening(const void* key) const {
    // Killed cores stay in the list until the end of afterLateFrame, so they have to be filtered
    // out here.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& core) { return !core->killed && !core->targetGone() && core->targetKey == key; });
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& core) { return !core->killed && !core->targetGone(); }));
}

}  // namespace engine
