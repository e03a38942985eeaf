#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AnimationClip.h"
#include "engine/media/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

// The clip player: clips by name, each with its own speed, time and wrap mode. Time runs on
// scaled game time, so a clip (and its events) stands still at time scale 0. Clips advance in
// the player's own frame hook, so their events run in the frame phase, in component order.
class Animation : public Component {
public:
    enum class PlayMode { StopAll, StopSameLayer };

    Animation() = default;
    // A copy has the same clips and settings, nothing playing.
    Animation(const Animation& other);

    // Adds a clip (under `name` when given); a clip of the same name is replaced.
    AnimationState& addClip(const AnimationClip& clip);
    AnimationState& addClip(const AnimationClip& clip, std::string name);
    void removeClip(std::string_view name);
    int clipCount() const { return static_cast<int>(states_.size()); }
    bool hasClip(std::string_view name) const;
    // The state of a clip; nullptr (and a log line) when there is no clip of that name.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;

    // The clip play() plays, and whether it starts by itself when the player is enabled.
    const std::string& defaultClip() const { return defaultClip_; }
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }
    // The wrap mode of clips that have none of their own.
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Plays the clip alone (StopAll) or alone on its layer. A clip already playing goes on from
    // where it is; a stopped one starts from its beginning. False when there is no such clip.
    bool play(PlayMode mode = PlayMode::StopAll);
    bool play(std::string_view name, PlayMode mode = PlayMode::StopAll);
    // Fades the clip in and the others out over `fadeLength` seconds; at the end only it plays.
    bool crossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopAll);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

private:
    void onEnable() override;
    void onFrame() override;

    AnimationState* find(std::string_view name) const;
    WrapMode modeOf(const AnimationState& s) const;
    void start(AnimationState& s);
    void halt(AnimationState& s);
    bool stopsWith(const AnimationState& other, const AnimationState& target, PlayMode mode) const;
    void advance(AnimationState& s, float dt);
    void fade(AnimationState& s, float dt);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::string> pendingRemovals_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Once;
    bool advancing_ = false;
};

}  // namespace engine
