#pragma once
#include <functional>

namespace engine {

// Game statics live for a whole run; each registers how to start anew so a fresh App resets them.
// Use at namespace scope: `const engine::StaticReset resetMine{[] { Mine::count = 0; }};`
class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);
    static void runAll();
};

}  // namespace engine
