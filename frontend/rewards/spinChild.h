#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Collider;
}

// One prize tile of the reel strip: its name says the prize, its first child's name the amount.
// Passing the wrap trigger "reset" it jumps to the far end of the strip; passing "soundTrigger"
// under the pointer it ticks.
class spinChild : public engine::Component {
public:
    glm::vec3 startingPos{0.f};
    engine::AudioClip tringSound;

    // The strip's length: a tile that wraps moves this far along it.
    static constexpr float kStripLength = 33.f;

    // Back to where it was made.
    void reset();

private:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
};
