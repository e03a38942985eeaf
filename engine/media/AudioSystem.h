#pragma once
#include <cstddef>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;

// One play of a clip, as the headless backend heard it.
struct AudioPlay {
    std::string source;      // name of the source's object
    std::string clip;
    float volume = 1.f;      // the source's volume (× the one-shot's scale)
    float pitch = 1.f;
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
    float listenerVolume = 1.f;
    float audible = 1.f;     // what reached the ear: 0 when muted or the listener is paused, else volume × listener volume
    float gameTime = 0.f;    // scaled seconds since start
    float realTime = 0.f;    // real seconds since start
};

// The headless audio backend: moves every source's playback on by real time and records each
// play so tests and the runner can tell what was heard. A long run keeps its latest plays only
// (kKeptPlays of them); totalPlays() counts them all.
class AudioSystem : public System {
public:
    static constexpr std::size_t kKeptPlays = 20000;

    static AudioSystem& get();

    const std::deque<AudioPlay>& plays() const { return plays_; }
    long totalPlays() const { return totalPlays_; }
    std::vector<AudioPlay> playsOf(std::string_view clip) const;
    int count(std::string_view clip) const;
    const AudioPlay* last() const { return plays_.empty() ? nullptr : &plays_.back(); }
    void clearPlays() { plays_.clear(); }
    // Sources that sound now, in creation order.
    std::vector<AudioSource*> playing() const;

    void frameBegin() override;
    void describe(std::ostream& out) const override;

private:
    friend class AudioSource;
    void add(AudioSource& source);
    void record(const AudioSource& source, const std::string& clip, float volume, bool oneShot);

    std::vector<Ref<AudioSource>> sources_;
    std::deque<AudioPlay> plays_;
    long totalPlays_ = 0;
};

}  // namespace engine
