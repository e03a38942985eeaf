#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// What a headless service owes the game, due at a moment of unscaled time. The work runs only from
// pump() at the start of a frame, never inside the call that queued it, so answers arrive the way a
// device delivers them: later, on the game thread.
class EventQueue {
public:
    // Due `delaySeconds` of real time from now; 0 means the next frame.
    void post(double delaySeconds, std::function<void()> work);
    // Runs everything due, earliest first and in post order among equals. Work posted while
    // pumping waits for the next pump.
    void pump();
    void clear();
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

private:
    struct Item {
        double due = 0.0;
        std::uint64_t sequence = 0;
        std::function<void()> work;
    };
    std::vector<Item> items_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace platform
