/*
 * Holds each particle as nothing but its seconds left to live. A frame first ages and removes
 * particles, then emits what the rate owes, and last checks whether the system has ended. Both
 * emit() and the timed emission go through spawnParticles(), so the cap and the running total
 * cover both.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      emissionRate(other.emissionRate),
      maxParticles(other.maxParticles) {}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.f;
    owed_ = 0.0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() { lives_.clear(); }

void ParticleSystem::emit(int count) {
    if (count > 0) spawnParticles(count);
}

void ParticleSystem::spawnParticles(long count) {
    // The cap may have been lowered below the living count, hence the floor at zero. What does not
    // fit is lost, not owed: with 990 of 1000 alive, asking for 25 makes 10.
    const long room = std::max(0L, static_cast<long>(maxParticles) - static_cast<long>(lives_.size()));
    const long made = std::min(count, room);
    if (startLifetime <= 0.f) {
        emitted_ += made;  // born and gone in the same instant
        return;
    }
    lives_.insert(lives_.end(), static_cast<std::size_t>(made), startLifetime);
    emitted_ += made;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() { stop(true); }

void ParticleSystem::onFrame() {
    const float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    // Ageing comes before emission, so particles born this frame start with their full lifetime.
    for (float& life : lives_) life -= dt;
    std::erase_if(lives_, [](float life) { return life <= 0.f; });

    if (emitting_) {
        float step = dt;
        if (!loop && time_ + dt >= duration) {
            // The last frame emits only for the part inside the duration: at 4.9 s of 5, a frame
            // of 0.3 s counts as 0.1 s.
            step = std::max(0.f, duration - time_);
            emitting_ = false;
        }
        owed_ += static_cast<double>(emissionRate) * step;
        const double whole = std::floor(owed_);
        // Carrying the fraction keeps slow rates exact: 10 per second at 0.016 s a frame owes 0.16
        // each time, so the seventh frame reaches 1.12, emits one and keeps 0.12.
        owed_ -= whole;
        spawnParticles(static_cast<long>(whole));
        time_ += dt;
        if (loop && duration > 0.f) time_ = std::fmod(time_, duration);
        else time_ = std::min(time_, duration);
    }
    if (playing_ && !emitting_ && lives_.empty()) playing_ = false;
}

}  // namespace engine
