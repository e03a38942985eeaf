#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ear of the scene. Its volume scales every source; a fresh App starts it at 1.
class AudioListener : public Component {
public:
    static float volume;
};

}  // namespace engine
