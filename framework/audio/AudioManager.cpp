/*
 * Plays one music track and short effects through two audio sources found below its object, with
 * volumes taken from the archive's switches. On creation it indexes the clips by name, finds both
 * sources and only then applies the switches, since the volumes are written to the sources.
 * Requests by type or name go through the index, and effects also pass a guard that holds back
 * repeats until onFrame clears it. When a source or clip is missing, the request does nothing.
 */
#include "framework/audio/AudioManager.h"

#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/save/ArchiveData.h"
#include "framework/audio/ResourceManager.h"

namespace {
// How long the same effect is kept from restarting, in game time.
constexpr float kRepeatGuardSeconds = 0.5f;

// A missing child is logged; a child that lacks an AudioSource gives nullptr without a log entry.
engine::AudioSource* sourceOn(engine::Object& root, const char* child) {
    engine::Object* holder = root.findDeep(child);
    if (!holder) {
        engine::Log::error(std::string("AudioManager: no \"") + child + "\" under \"" + root.name() + "\"");
        return nullptr;
    }
    return holder->getComponent<engine::AudioSource>();
}
}  // namespace

void AudioManager::onCreate() {
    instance = this;
    if (isLoad) {
        for (const engine::AudioClip* clip : ResourceManager::GetInstance().GetAllAudioClip()) {
            // emplace keeps an existing entry, so the first clip of a name wins and clipList holds
            // just the clips that were indexed.
            if (!allAudioClip.emplace(clip->name, clip).second) {
                engine::Log::error("AudioManager: a second clip named \"" + clip->name + "\" is ignored");
                continue;
            }
            clipList.push_back(clip);
        }
        isLoad = false;
    }
    _musicAudioSource = sourceOn(object(), "AudioSource_Music");
    _soundAudioSource = sourceOn(object(), "AudioSource_Sound");
    isMusicVolumeOn(true);
    isSoundVolumeOn(true);
}

void AudioManager::onDestroy() { engine::clearIfSelf(instance, this); }

void AudioManager::onFrame() {
    // The guard clears at a fixed pace, whatever is played in between.
    currentACTime += engine::Time::deltaTime();
    // A play does not restart this timer, so the guard lasts at most about one period: an effect
    // played 0.4 s into it can repeat roughly 0.1 s later.
    if (currentACTime >= kRepeatGuardSeconds) {
        _currnetAC = nullptr;
        currentACTime = 0.f;
    }
}

void AudioManager::PlayBackGroundMusic(MusicType type, bool loop) {
    const engine::AudioClip* clip = GetMusinAudioClip(type);
    if (!clip || !_musicAudioSource) return;
    engine::AudioSource& music = *_musicAudioSource;
    // Only a track that is still playing is left alone; the same clip after a stop starts again.
    if (music.clip() && music.clip()->name == clip->name && music.isPlaying()) return;
    // StopPlayGameingMusic leaves the source muted, so without this the next track would be
    // silent.
    music.setMute(false);
    music.setClip(clip);
    music.play();
    music.setLoop(loop);
}

void AudioManager::StopPlayGameingMusic() {
    if (!_musicAudioSource) return;
    _musicAudioSource->setMute(true);
    _musicAudioSource->stop();
    _musicAudioSource->setLoop(false);
}

void AudioManager::PauseBackgroundMusic() {
    if (_musicAudioSource) _musicAudioSource->pause();
}

void AudioManager::PlayEffect(SoundType type) { PlayEffect(toString(type)); }

void AudioManager::PlayEffect(const std::string& clipName) {
    if (const engine::AudioClip* clip = clipNamed(clipName)) playGuarded(*clip, true);
}

void AudioManager::PlayEffect(const engine::AudioClip& clip) { playGuarded(clip, false); }

void AudioManager::playGuarded(const engine::AudioClip& clip, bool remember) {
    if (!_soundAudioSource || _soundAudioSource->volume() == 0.f) return;  // sound switched off
    // Names are compared, not pointers, so a clip passed in directly is also held back when it
    // shares the remembered clip's name. It does not become the remembered clip itself.
    if (_currnetAC && _currnetAC->name == clip.name) return;
    _soundAudioSource->playOneShot(clip);
    if (remember) _currnetAC = &clip;
}

void AudioManager::isMusicVolumeOn(bool) {
    _isMusicVolumeOn = ArchiveData::GetInstance().GetMusicIsOn();
    // The switch acts on the volume while ReduceVolume and ResumeVolume act on the mute, so
    // resuming cannot bring back music the player has switched off.
    if (_musicAudioSource) _musicAudioSource->setVolume(_isMusicVolumeOn ? 1.f : 0.f);
}

void AudioManager::isSoundVolumeOn(bool) {
    _isSoundVolumeOn = ArchiveData::GetInstance().GetSoundIsOn();
    if (_soundAudioSource) _soundAudioSource->setVolume(_isSoundVolumeOn ? 1.f : 0.f);
}

float AudioManager::GetSourcesVolume() {
    // Re-reads the archive first, so this call also updates the sound source's volume, not just
    // the number returned.
    isSoundVolumeOn(true);
    return _isSoundVolumeOn ? 1.f : 0.f;
}

const engine::AudioClip* AudioManager::clipNamed(const std::string& name) const {
    const auto it = allAudioClip.find(name);
    if (it != allAudioClip.end()) return it->second;
    engine::Log::error("AudioManager: no clip named \"" + name + "\"");
    return nullptr;
}

const engine::AudioClip* AudioManager::GetMusinAudioClip(MusicType type) const { return clipNamed(toString(type)); }
const engine::AudioClip* AudioManager::GetSoundAudioClip(SoundType type) const { return clipNamed(toString(type)); }
const engine::AudioClip* AudioManager::GetSoundAudioClip(const std::string& name) const { return clipNamed(name); }

void AudioManager::setBothMuted(bool muted) {
    if (_musicAudioSource) _musicAudioSource->setMute(muted);
    if (_soundAudioSource) _soundAudioSource->setMute(muted);
}

void AudioManager::ReduceVolume() { setBothMuted(true); }
void AudioManager::RefusedVolume() { setBothMuted(true); }
void AudioManager::ResumeVolume() { setBothMuted(false); }

void AudioManager::SetMusicAndSoundVolume() {
    isMusicMute = _isSoundVolumeOn;
    isSoundMute = _isSoundVolumeOn;
}
