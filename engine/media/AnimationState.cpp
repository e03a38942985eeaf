/*
 * Reads the play time through the wrap mode in force, while setters store it unwrapped and bump
 * `moved_` so that a running step lets go of the clip.
 */
#include "engine/media/AnimationState.h"

#include "engine/media/Animation.h"

namespace engine {

WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (clip_.wrapMode != WrapMode::Default) return clip_.wrapMode;
    // A player set to Default falls back to Once, so callers never see Default.
    return owner_->wrapMode() == WrapMode::Default ? WrapMode::Once : owner_->wrapMode();
}

float AnimationState::time() const { return wrapClipTime(played_, clip_.length, effectiveWrapMode()); }

void AnimationState::setTime(float seconds) {
    played_ = seconds;
    ++moved_;
}

float AnimationState::normalizedTime() const { return clip_.length > 0.f ? time() / clip_.length : 0.f; }

void AnimationState::setNormalizedTime(float normalized) { setTime(normalized * clip_.length); }

}  // namespace engine
