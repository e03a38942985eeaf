/*
 * Keeps the listeners of named events in registration order and holds each name to one signature.
 * Adding, removing and raising first drop entries whose owner has died; the first survivor then
 * sets the signature to match. A raise runs over the copy made by snapshot, so listeners may add
 * or remove entries meanwhile. A mismatch throws to the caller, while a listener's own exception
 * is only logged and the remaining listeners still run.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
// Fills only the first occurrence of each mark, in index order: "{0} needs {1}" with "A" and "int"
// gives "A needs int".
std::string format(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Appended piece by piece: chained + trips an optimiser's false alarm.
        std::string mark = "{";
        mark += std::to_string(i);
        mark += '}';
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), args[i]);
    }
    return text;
}

void pruneDead(EventManager::Listeners& listeners) {
    std::erase_if(listeners, [](const EventManager::Listener& l) { return l.ownerLife.expired(); });
}

// The order of the tests matters: sameFunction casts both pointers to the function type of a, so
// functionType must be equal before it may run.
bool sameRegistration(const EventManager::Listener& a, const EventManager::Listener& b) {
    return a.owner == b.owner && a.functionType == b.functionType && a.sameFunction(a.function.get(), b.function.get());
}
}  // namespace

void EventManager::add(std::string_view eventCode, Listener listener) {
    auto it = eventDict.find(eventCode);
    if (it == eventDict.end()) it = eventDict.emplace(std::string(eventCode), Listeners{}).first;
    Listeners& value = it->second;
    // Pruning before the check frees the name for a new signature once its old listeners are dead:
    // after the last int listener's owner is gone, a string listener is accepted.
    pruneDead(value);
    if (!value.empty() && value.front().signature != listener.signature)
        throw std::invalid_argument(format(
            "trying to add incorrect eventCode Is {0}  need Listener eventCode Is {1} , given listener eventCode Is {2}.",
            {std::string(eventCode), value.front().signatureName, listener.signatureName}));
    value.push_back(std::move(listener));
}

void EventManager::remove(std::string_view eventCode, const Listener& listener) {
    auto it = eventDict.find(eventCode);
    if (it == eventDict.end()) return;
    Listeners& value = it->second;
    pruneDead(value);
    if (value.empty()) return;
    if (value.front().signature != listener.signature)
        throw std::invalid_argument(format(
            "trying to remove incorrect eventCode Is {0}  need Listener eventCode Is {1} , given listener eventCode Is {2}.",
            {std::string(eventCode), value.front().signatureName, listener.signatureName}));
    // Searches from the back, so of duplicate registrations the newest goes and the others stay. A
    // reverse iterator's base lies one past its element: for a match at index 2, last.base() is
    // index 3, and std::next(last).base() is index 2, the one to erase.
    const auto last = std::find_if(value.rbegin(), value.rend(),
                                   [&](const Listener& l) { return sameRegistration(l, listener); });
    if (last != value.rend()) value.erase(std::next(last).base());
}

EventManager::Listeners EventManager::snapshot(std::string_view eventCode) {
    auto it = eventDict.find(eventCode);
    if (it == eventDict.end()) return {};
    pruneDead(it->second);
    // Returned by value: a listener removed during a raise is still called in that raise if its
    // owner lives, and one added waits for the next.
    return it->second;
}

void EventManager::raiseMismatch(std::string_view eventCode, const Listener& registered, std::size_t count,
                                 const std::string& p1, const std::string& p2) {
    const std::string name(eventCode);
    switch (count) {
        case 0:
            throw std::invalid_argument(format("triggerEvnet {0} error : eventCode of parameters are not match.", {name}));
        case 1:
            throw std::invalid_argument(format(
                "triggerEvnet {0} error : eventCode of parameters are not match. Needed type {1}, given p1 type {2}.",
                {name, registered.signatureName, p1}));
        case 2:
            throw std::invalid_argument(format("triggerEvnet {0} error : eventCode of parameters are not match. "
                                               "Needed type{1}, given p1 p2 type [{2}], [type{3}].",
                                               {name, registered.signatureName, p1, p2}));
        default:
            throw std::invalid_argument(format("triggerEvnet {0} error : eventCode of parameters are not match. "
                                               "Needed type{1}, given p1 p2 p3 type [{2}], [type{3}],[4].",
                                               {name, registered.signatureName, p1, p2}));
    }
}

void EventManager::reportListenerFailure(std::string_view eventCode, std::exception_ptr failure) {
    std::string text;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = event_type_name::demangle(typeid(e)) + ": " + e.what();
    } catch (...) {
        text = "unknown exception";
    }
    engine::Log::error(text + " (in a listener of " + std::string(eventCode) + ")");
}

// Removing or pruning listeners leaves the name in the map, so true can also mean an empty list;
// only Clear forgets names.
bool EventManager::IsContainsEvent(std::string_view eventCode) const { return eventDict.find(eventCode) != eventDict.end(); }

void EventManager::Clear() { eventDict.clear(); }
