#pragma once
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/System.h"
#include "engine/ui/Listeners.h"

namespace engine {

// One integer-keyed event and the value sent with it (none, an int, a float or a text).
struct TweenEvent {
    int id = 0;
    MethodArg data;
};

// The second tween package's event channel: listeners by integer event id, told in the order
// they were added. A listener added with an owner is dropped once the owner is destroyed.
// Listeners live for the whole run (across scene loads); a new App starts with none.
class TweenEvents : public System {
public:
    using Listener = std::function<void(const TweenEvent&)>;

    static ListenerId addEventListener(int eventId, Listener listener);
    static ListenerId addEventListener(int eventId, const Tracked& owner, Listener listener);
    static bool removeEventListener(int eventId, ListenerId listener);
    static void removeEventListeners(int eventId);
    static void dispatch(int eventId, MethodArg data = {});
    static std::size_t listenerCount(int eventId);

private:
    static TweenEvents& get();
    std::map<int, Listeners<const TweenEvent&>> channels_;
};

}  // namespace engine
