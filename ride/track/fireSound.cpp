/*
 * Starts the object's own sound source and shares it through audioSource, or pauses and disables
 * it when sound is off, in which case audioSource keeps its earlier value.
 */
#include "ride/track/fireSound.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/media/AudioSource.h"
#include "ride/level/RideKeys.h"

namespace {
const engine::StaticReset resetFireSound{[] { fireSound::audioSource.reset(); }};
}  // namespace

void fireSound::onStart() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    if (ridekeys::soundOff()) {
        source->pause();
        source->setEnabled(false);
        return;
    }
    audioSource = source;
    source->setPlayOnAwake(true);
    source->play();
    source->setEnabled(true);
}
