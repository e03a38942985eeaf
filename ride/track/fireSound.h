#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// The crackle of a burning obstacle, on its own sound source; silent while sound is off.
class fireSound : public engine::Component {
public:
    // The fire sound started last.
    static inline engine::Ref<engine::AudioSource> audioSource;

private:
    void onStart() override;
};
