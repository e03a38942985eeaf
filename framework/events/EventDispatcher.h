#pragma once
#include <memory>

#include "framework/events/EventManager.h"

// The access point of the event bus, made on first use and kept for the run.
class EventDispatcher {
public:
    static EventDispatcher& GetInstance();
    // The bus, made on the first read.
    EventManager& GetEventManagerInstance();

    static inline std::unique_ptr<EventDispatcher> instacne;

private:
    std::unique_ptr<EventManager> eventManagerInstance;
    bool isInitEventManager = false;
};
