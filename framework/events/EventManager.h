#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/EventTypeName.h"

// The process-wide bus of named events. The first listener of a name fixes its signature; adding,
// removing or raising with another one throws. Each listener belongs to an owner: once the owner
// is destroyed its listener is never called again.
class EventManager {
public:
    // One registration: the owner's member function, type-erased.
    struct Listener {
        std::type_index signature;
        std::string signatureName;
        const void* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        std::type_index functionType;
        std::shared_ptr<const void> function;                  // the member function pointer
        bool (*sameFunction)(const void*, const void*) = nullptr;
        std::shared_ptr<const void> call;                      // std::function<void(const Args&...)>
    };
    using Listeners = std::vector<Listener>;

    template <class C, class... P>
    void AddEventListener(std::string_view eventCode, C& owner, void (C::*listener)(P...)) {
        add(eventCode, make(owner, listener));
    }
    template <class C, class... P>
    void AddEventListener(std::string_view eventCode, C& owner, void (C::*listener)(P...) const) {
        add(eventCode, make(owner, listener));
    }
    template <class C, class... P>
    void RemoveEventListener(std::string_view eventCode, C& owner, void (C::*listener)(P...)) {
        remove(eventCode, make(owner, listener));
    }
    template <class C, class... P>
    void RemoveEventListener(std::string_view eventCode, C& owner, void (C::*listener)(P...) const) {
        remove(eventCode, make(owner, listener));
    }

    // Raises with the argument types as given: a double is not a float, a const char* not a string.
    template <class... Ts>
    void TriggerEvent(std::string_view eventCode, const Ts&... args);

    bool IsContainsEvent(std::string_view eventCode) const;
    void Clear();
    const std::map<std::string, Listeners, std::less<>>& EventDict() const { return eventDict; }

private:
    template <class... Args>
    using Call = std::function<void(const Args&...)>;

    template <class C, class Fn, class... Args>
    static Listener makeListener(C& owner, Fn listener);
    template <class C, class... P>
    static Listener make(C& owner, void (C::*listener)(P...)) {
        return makeListener<C, decltype(listener), std::decay_t<P>...>(owner, listener);
    }
    template <class C, class... P>
    static Listener make(C& owner, void (C::*listener)(P...) const) {
        return makeListener<C, decltype(listener), std::decay_t<P>...>(owner, listener);
    }

    void add(std::string_view eventCode, Listener listener);
    void remove(std::string_view eventCode, const Listener& listener);
    // The live listeners of a raise, in registration order; empty when nobody listens.
    Listeners snapshot(std::string_view eventCode);
    [[noreturn]] static void raiseMismatch(std::string_view eventCode, const Listener& registered, std::size_t count,
                                           const std::string& p1, const std::string& p2);
    static void reportListenerFailure(std::string_view eventCode, std::exception_ptr failure);

    std::map<std::string, Listeners, std::less<>> eventDict;
};

template <class C, class Fn, class... Args>
EventManager::Listener EventManager::makeListener(C& owner, Fn listener) {
    static_assert(std::is_base_of_v<engine::Tracked, C>, "a listener's owner must be an engine object or component");
    static_assert(sizeof...(Args) <= 3, "listeners take at most three arguments");
    C* self = &owner;
    Listener l{typeid(Call<Args...>), event_type_name::signature<Args...>(), self, owner.lifeToken(), typeid(Fn),
               std::make_shared<const Fn>(listener),
               [](const void* a, const void* b) { return *static_cast<const Fn*>(a) == *static_cast<const Fn*>(b); },
               std::make_shared<const Call<Args...>>([self, listener](const Args&... args) { (self->*listener)(args...); })};
    return l;
}

template <class... Ts>
void EventManager::TriggerEvent(std::string_view eventCode, const Ts&... args) {
    static_assert(sizeof...(Ts) <= 4, "events are raised with at most four arguments");
    const Listeners listeners = snapshot(eventCode);
    if (listeners.empty()) return;
    using Raise = Call<std::decay_t<const Ts&>...>;
    // Every listener of a name shares one signature, so the first one decides.
    if (listeners.front().signature != std::type_index(typeid(Raise))) {
        std::string types[2];
        [[maybe_unused]] std::size_t i = 0;
        ((i < 2 ? (types[i] = event_type_name::of<std::decay_t<const Ts&>>(), 0) : 0, ++i), ...);
        raiseMismatch(eventCode, listeners.front(), sizeof...(Ts), types[0], types[1]);
    }
    for (const Listener& l : listeners) {
        if (l.ownerLife.expired()) continue;  // destroyed by an earlier listener of this raise
        try {
            (*static_cast<const Raise*>(l.call.get()))(args...);
        } catch (...) {
            reportListenerFailure(eventCode, std::current_exception());
        }
    }
}
