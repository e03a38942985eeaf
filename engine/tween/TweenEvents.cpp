/*
 * Keeps one channel of listeners per event id and routes each dispatched event to the channel of
 * its id. The static methods reach the shared instance through the current App, so one must exist
 * before they are called. Adding a listener creates the channel when needed; the other calls only
 * look it up and treat an unknown id as having no listeners.
 */
#include "engine/tween/TweenEvents.h"

#include "engine/core/App.h"

namespace engine {

TweenEvents& TweenEvents::get() { return App::current().system<TweenEvents>(); }

ListenerId TweenEvents::addEventListener(int eventId, Listener listener) {
    return get().channels_[eventId].addListener(std::move(listener));
}

ListenerId TweenEvents::addEventListener(int eventId, const Tracked& owner, Listener listener) {
    return get().channels_[eventId].addListener(owner, std::move(listener));
}

bool TweenEvents::removeEventListener(int eventId, ListenerId listener) {
    auto& channels = get().channels_;
    const auto it = channels.find(eventId);
    return it != channels.end() && it->second.removeListener(listener);
}

void TweenEvents::removeEventListeners(int eventId) {
    auto& channels = get().channels_;
    // Empties the channel but leaves its entry in place, which dispatch relies on when a listener
    // calls this for the id being dispatched.
    if (const auto it = channels.find(eventId); it != channels.end()) it->second.removeAllListeners();
}

void TweenEvents::dispatch(int eventId, MethodArg data) {
    auto& channels = get().channels_;
    const auto it = channels.find(eventId);
    if (it == channels.end()) return;
    const TweenEvent event{eventId, std::move(data)};
    it->second.invoke(event);  // channels are never erased, so the entry outlives the call
}

std::size_t TweenEvents::listenerCount(int eventId) {
    const auto& channels = get().channels_;
    const auto it = channels.find(eventId);
    return it == channels.end() ? 0 : it->second.listenerCount();
}

}  // namespace engine
