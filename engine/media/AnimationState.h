#pragma once
#include <string>

#include "engine/media/AnimationClip.h"

namespace engine {

class Animation;

// One clip in a clip player, with its own playback settings.
class AnimationState {
public:
    AnimationState(AnimationClip clip, const Animation& owner) : clip_(std::move(clip)), owner_(&owner) {}

    const std::string& name() const { return clip_.name; }
    const AnimationClip& clip() const { return clip_; }
    float length() const { return clip_.length; }

    float speed = 1.f;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's mode, else the player's

    // Seconds into the clip (wrapped as the clip wraps).
    float time() const;
    void setTime(float seconds);
    // Time over length: 0 at the start, 1 at the end.
    float normalizedTime() const;
    void setNormalizedTime(float normalized);

    bool isPlaying() const { return playing_; }
    // The wrap mode in force: the state's own, else the clip's, else the player's.
    WrapMode effectiveWrapMode() const;
    // The blend weight: 1 while playing alone, moving during a cross-fade.
    float weight() const { return weight_; }

private:
    friend class Animation;
    AnimationClip clip_;
    const Animation* owner_;
    double played_ = 0.0;                      // seconds since the start, not wrapped
    bool playing_ = false;
    bool fresh_ = false;                       // events at the start time still to fire
    float weight_ = 0.f;
    float targetWeight_ = 0.f;
    float fadeSpeed_ = 0.f;                    // weight per second; 0: no fade running
    unsigned moved_ = 0;                       // bumped whenever code sets the time or restarts it
};

}  // namespace engine
