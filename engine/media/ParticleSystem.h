#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A particle effect, simulated by count only: particles are emitted at a rate for `duration`
// seconds (over and over when looping) and each lives `startLifetime` seconds. Runs on scaled
// time. A system that is not looping ends by itself once its duration is over and its last
// particle has died.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    // A copy has the same settings and no particles.
    ParticleSystem(const ParticleSystem& other);

    float duration = 5.f;        // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;     // plays whenever the system becomes enabled
    float startLifetime = 5.f;   // seconds each particle lives
    float emissionRate = 10.f;   // particles per second while emitting
    int maxParticles = 1000;

    // Starts emitting from the beginning of the cycle; a system already playing goes on.
    void play();
    // Stops emitting; the particles alive live on unless `clearParticles`.
    void stop(bool clearParticles = false);
    void clear();
    // Emits `count` particles at once, playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return !lives_.empty(); }
    int particleCount() const { return static_cast<int>(lives_.size()); }
    // Every particle emitted since the system was made.
    long totalEmitted() const { return emitted_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void spawnParticles(long count);

    std::vector<float> lives_;  // seconds each live particle has left
    float time_ = 0.f;
    double owed_ = 0.0;         // fractions of a particle carried to the next frame
    bool playing_ = false;
    bool emitting_ = false;
    long emitted_ = 0;
};

}  // namespace engine
