#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

using ListenerId = std::uint64_t;

// The listeners of a widget event (a click, a value change). A listener added with an owner is
// skipped, and dropped, once that owner is destroyed, so a callback never reaches a dead component.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    Listeners() = default;
    // An instantiated copy of a widget starts with no listeners: components wire theirs when created.
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) = delete;

    ListenerId addListener(Fn fn) { return add(std::move(fn), {}, false); }
    ListenerId addListener(const Tracked& owner, Fn fn) { return add(std::move(fn), owner.lifeToken(), true); }

    bool removeListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void removeAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
            return !e->owned || !e->owner.expired();
        }));
    }

    // Calls every listener in the order added. Listeners may add or remove listeners meanwhile:
    // one removed before its turn is not called, one added is called from the next invoke on.
    void invoke(Args... args) {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->owned && e->owner.expired()) {
                e->removed = true;
                continue;
            }
            e->fn(args...);
        }
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

private:
    struct Entry {
        ListenerId id = 0;
        Fn fn;
        std::weak_ptr<char> owner;
        bool owned = false;
        bool removed = false;
    };

    ListenerId add(Fn fn, std::weak_ptr<char> owner, bool owned) {
        auto e = std::make_shared<Entry>();
        e->id = next_++;
        e->fn = std::move(fn);
        e->owner = std::move(owner);
        e->owned = owned;
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId next_ = 1;
};

}  // namespace engine
