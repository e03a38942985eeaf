/*
 * Runs an endless routine that switches both indicators together, off first, so a full blink takes
 * one second.
 */
#include "ride/traffic/flash.h"

#include "engine/core/Object.h"

void flash::onStart() { startRoutine(blinking(), "blinking"); }

engine::Routine flash::blinking() {
    for (;;) {
        for (bool on : {false, true}) {
            if (leftIndicator) leftIndicator->setActive(on);
            if (rightIndicator) rightIndicator->setActive(on);
            co_await wait(0.5f);
        }
    }
}
