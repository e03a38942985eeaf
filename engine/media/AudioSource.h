#pragma once
#include <optional>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A sound emitter on an object. Playback runs on real (unscaled) time, as a device's audio
// does: a pause of the game (time scale 0) does not hold a clip back. Pitch speeds playback up.
// A source that is disabled or whose object is inactive is silent and refuses to play.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // An instantiated copy keeps the settings and the clip, not what was playing.
    AudioSource(const AudioSource& other);

    const AudioClip* clip() const { return clip_ ? &*clip_ : nullptr; }
    // Changing the clip stops what the source plays; nullptr leaves it without a clip.
    void setClip(const AudioClip* clip);
    void setClip(const AudioClip& clip) { setClip(&clip); }

    // Starts the clip from its beginning (again, when it already plays).
    void play();
    // Plays `clip` once over whatever the source plays, at volume × volumeScale.
    void playOneShot(const AudioClip& clip, float volumeScale = 1.f);
    void playOneShot(const AudioClip* clip, float volumeScale = 1.f);
    void stop();
    void pause();
    void unPause();
    // True while the clip or a one-shot sounds (muted or not); false while it or the listener is paused.
    bool isPlaying() const;
    // True while the source's own clip sounds (one-shots aside).
    bool isClipPlaying() const { return !held() && clipPlaying_; }
    bool isPaused() const { return held() && sounding(); }
    // Seconds into the clip.
    float time() const { return position_; }

    float volume() const { return volume_; }
    void setVolume(float volume);  // kept within 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    // Plays the clip whenever the source becomes enabled (on by default).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // What reaches the ear now: 0 when muted, else volume × the listener's volume.
    float audibleVolume() const;
    // The one-shots still sounding, by clip name.
    std::vector<std::string> oneShotsPlaying() const;

private:
    friend class AudioSystem;
    struct Voice {
        AudioClip clip;
        float volumeScale = 1.f;
        float remaining = 0.f;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    // Moves playback on by `realSeconds`; called by the audio system at the start of a frame.
    void advance(float realSeconds);
    bool refuseWhenSilent(const char* what) const;
    bool sounding() const { return clipPlaying_ || !oneShots_.empty(); }
    bool held() const;

    std::optional<AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool clipPlaying_ = false;
    bool paused_ = false;
    float position_ = 0.f;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
