/*
 * Keeps two kinds of playback side by side: the source's own clip, whose position counts up, and
 * one-shot voices, whose remaining time counts down. Starting either also records the play with
 * the audio system, whose frame step calls advance() to move both on and retire what has ended. A
 * pause freezes both, while stop(), which disabling runs too, drops both.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/media/AudioListener.h"
#include "engine/media/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::onCreate() { AudioSystem::get().add(*this); }

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::setClip(const AudioClip* clip) {
    // Clips compare by name and length, so setting an equal one lets playback run on. A different
    // one halts only the source's own clip; one-shots sound on.
    if (clip && clip_ && *clip == *clip_) return;
    clipPlaying_ = false;
    position_ = 0.f;
    if (clip) clip_ = *clip;
    else clip_.reset();
}

bool AudioSource::refuseWhenSilent(const char* what) const {
    if (isActiveAndEnabled()) return false;
    Log::warning(std::string(what) + ": the audio source on \"" + name() + "\" is disabled");
    return true;
}

void AudioSource::play() {
    if (!clip_ || refuseWhenSilent("play")) return;
    clipPlaying_ = true;
    // Lifting the pause also releases one-shots that were held by it.
    paused_ = false;
    position_ = 0.f;
    AudioSystem::get().record(*this, clip_->name, volume_, false);
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    if (refuseWhenSilent("playOneShot")) return;
    // The pause flag is left alone here, so a one-shot started on a paused source waits for
    // unPause() or play().
    oneShots_.push_back(Voice{clip, volumeScale, clip.length});
    AudioSystem::get().record(*this, clip.name, volume_ * volumeScale, true);
}

void AudioSource::playOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::warning("playOneShot without a clip on \"" + name() + "\"");
        return;
    }
    playOneShot(*clip, volumeScale);
}

void AudioSource::stop() {
    clipPlaying_ = false;
    paused_ = false;
    position_ = 0.f;
    oneShots_.clear();
}

void AudioSource::pause() {
    // With nothing sounding this does nothing, so a one-shot started afterwards is not held back.
    if (sounding()) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

bool AudioSource::held() const { return paused_ || AudioListener::pause; }

bool AudioSource::isPlaying() const { return !held() && sounding(); }

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

float AudioSource::audibleVolume() const {
    return mute_ || AudioListener::pause ? 0.f : volume_ * std::clamp(AudioListener::volume, 0.f, 1.f);
}

std::vector<std::string> AudioSource::oneShotsPlaying() const {
    std::vector<std::string> out;
    for (const Voice& v : oneShots_) out.push_back(v.clip.name);
    return out;
}

void AudioSource::advance(float realSeconds) {
    if (held() || !sounding()) return;
    // The sign of the pitch is dropped, so -2 plays forward at double speed: 0.5 s of real time
    // moves playback by 1 s. A pitch of 0 freezes it.
    const float step = realSeconds * std::fabs(pitch_);
    for (Voice& v : oneShots_) v.remaining -= step;
    std::erase_if(oneShots_, [](const Voice& v) { return v.remaining <= 0.f; });
    if (!clipPlaying_ || !clip_) return;
    position_ += step;
    const float length = clip_->length;
    if (position_ < length) return;
    if (loop_ && length > 0.f) {
        // The overshoot carries into the next round: at 1.9 s of a 2 s clip, a step of 0.3 s lands
        // on 0.2 s. A clip of zero length has no remainder to take, so it ends even when looping.
        position_ = std::fmod(position_, length);
    } else {
        clipPlaying_ = false;
        position_ = 0.f;
    }
}

}  // namespace engine
