#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/audio/MusicType.h"
#include "framework/audio/SoundType.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

// Background music and interface effects, from the children "AudioSource_Music" and
// "AudioSource_Sound", following the archive's music and sound switches.
class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    // Leaves the music alone when that clip already plays.
    void PlayBackGroundMusic(MusicType type, bool loop = true);
    void StopPlayGameingMusic();
    void PauseBackgroundMusic();
    // One play of the effect; the same effect does not restart within one guard period.
    void PlayEffect(SoundType type);
    void PlayEffect(const std::string& clipName);
    // As above, without remembering the clip for the guard.
    void PlayEffect(const engine::AudioClip& clip);

    // Reading gives the cached switch; writing ignores the value and re-reads the archive.
    bool isMusicVolumeOn() const { return _isMusicVolumeOn; }
    void isMusicVolumeOn(bool ignored);
    bool isSoundVolumeOn() const { return _isSoundVolumeOn; }
    void isSoundVolumeOn(bool ignored);
    float GetSourcesVolume();

    const engine::AudioClip* GetMusinAudioClip(MusicType type) const;
    const engine::AudioClip* GetSoundAudioClip(SoundType type) const;
    const engine::AudioClip* GetSoundAudioClip(const std::string& name) const;

    void ReduceVolume();
    void RefusedVolume();
    void ResumeVolume();
    void SetMusicAndSoundVolume();

    bool isMusicMute = false;
    bool isSoundMute = false;

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    // The clip of that name; logs and gives nullptr when none was loaded.
    const engine::AudioClip* clipNamed(const std::string& name) const;
    void playGuarded(const engine::AudioClip& clip, bool remember);
    void setBothMuted(bool muted);

    engine::Ref<engine::AudioSource> _musicAudioSource;
    engine::Ref<engine::AudioSource> _soundAudioSource;
    std::map<std::string, const engine::AudioClip*> allAudioClip;
    std::vector<const engine::AudioClip*> clipList;
    bool isLoad = true;
    float currentACTime = 0.f;
    const engine::AudioClip* _currnetAC = nullptr;
    float _targetMusicVolume = 0.1f;
    static constexpr float _m_minVolume = 0.f;
    bool _isSoundVolumeOn = true;
    bool _isMusicVolumeOn = true;
};
