#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ear of the scene. Its volume scales every source; a fresh App starts it at 1. While it is
// paused every source holds its place and is silent, and a clip started meanwhile waits too; a
// source's own pause is kept apart, so ending the listener's pause leaves it paused.
class AudioListener : public Component {
public:
    static float volume;
    static bool pause;
};

}  // namespace engine
