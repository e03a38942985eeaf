#pragma once
#include <utility>

#include "engine/core/Ref.h"

namespace platform {

// Wraps a callback for a service that may answer after the asker is gone: it runs with the owner
// while the owner lives and does nothing afterwards. Usage:
//   platform::ads() ... whileAlive(engine::Ref<Shop>(this), [](Shop& shop, bool ok) { shop.grant(ok); })
template <class T, class F>
auto whileAlive(engine::Ref<T> owner, F callback) {
    return [owner, callback = std::move(callback)](auto&&... args) {
        if (T* target = owner.get()) callback(*target, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform
