/*
 * Collects reset callbacks in a list built on first use, so static initializers can register
 * themselves, and runs them in registration order.
 */
#include "engine/core/Statics.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void StaticReset::runAll() {
    for (auto& reset : resets()) reset();
}

}  // namespace engine
