#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

// Random ambient clips during a ride: one of `firstSound` at the start, then one of `sound`
// every 30 s while the ride is under way.
class RandomBgManager : public engine::Component {
public:
    std::vector<const engine::AudioClip*> sound;
    std::vector<const engine::AudioClip*> firstSound;

private:
    void onCreate() override;
    void onStart() override;
    void playRandomSound();

    engine::Ref<engine::AudioSource> audio;
};
