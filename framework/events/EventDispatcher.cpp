/*
 * Creates the dispatcher on first use and, through it, the event bus; the function given to
 * StaticReset drops both, so the next access starts without listeners.
 */
#include "framework/events/EventDispatcher.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetDispatcher{[] { EventDispatcher::instacne.reset(); }};
}

EventDispatcher& EventDispatcher::GetInstance() {
    if (!instacne) instacne = std::make_unique<EventDispatcher>();
    return *instacne;
}

EventManager& EventDispatcher::GetEventManagerInstance() {
    if (!isInitEventManager) {
        eventManagerInstance = std::make_unique<EventManager>();
        isInitEventManager = true;
    }
    return *eventManagerInstance;
}
