/*
 * Plays one clip at the start and then tries another at a fixed interval, dropping the turn when
 * no ride is under way. The repeating call is found by name, so onCreate registers it under the
 * same text that onStart schedules.
 */
#include "framework/audio/RandomBgManager.h"

#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "framework/loading/LevelSceneState.h"

namespace {
constexpr float kPeriodSeconds = 30.f;

// One clip of the list, uniformly; an empty list plays nothing.
void playOneOf(const std::vector<const engine::AudioClip*>& clips, engine::AudioSource* source) {
    // An empty list has no index to draw, so it is refused before the random call.
    if (clips.empty() || !source) return;
    const engine::AudioClip* clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (!clip) return;
    source->setClip(clip);
    source->play();
}
}  // namespace

void RandomBgManager::onCreate() { method("PlayRandomSound", &RandomBgManager::playRandomSound); }

void RandomBgManager::onStart() {
    audio = getComponent<engine::AudioSource>();
    playOneOf(firstSound, audio.get());
    invokeRepeating("PlayRandomSound", kPeriodSeconds, kPeriodSeconds);
}

void RandomBgManager::playRandomSound() {
    if (levelSceneIsInGame()) playOneOf(sound, audio.get());
}
