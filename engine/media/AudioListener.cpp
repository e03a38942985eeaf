#include "engine/media/AudioListener.h"

#include "engine/core/Statics.h"

namespace engine {

// Defined here, beside its reset, so that whoever uses the volume also links the reset.
float AudioListener::volume = 1.f;
bool AudioListener::pause = false;

namespace {
const StaticReset resetListener{[] {
    AudioListener::volume = 1.f;
    AudioListener::pause = false;
}};
}  // namespace
}  // namespace engine
