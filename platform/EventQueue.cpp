/*
 * Keeps delayed work in an unsorted list and runs what is due when pump() is called. The sequence
 * number given by post() settles ties and marks off work posted during a pump.
 */
#include "platform/EventQueue.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace platform {
namespace {
constexpr double kEpsilon = 1e-9;
}

void EventQueue::post(double delaySeconds, std::function<void()> work) {
    const double due = engine::Time::realtimeExact() + std::max(0.0, delaySeconds);
    items_.push_back({due, nextSequence_++, std::move(work)});
}

void EventQueue::pump() {
    const double now = engine::Time::realtimeExact();
    const std::uint64_t postedBefore = nextSequence_;
    for (;;) {
        // Re-scan each time: the work just run may have posted or cleared items.
        auto next = items_.end();
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->sequence >= postedBefore || it->due > now + kEpsilon) continue;
            if (next == items_.end() || it->due < next->due ||
                (it->due == next->due && it->sequence < next->sequence))
                next = it;
        }
        if (next == items_.end()) return;
        // Moved out and erased before the call, since the work may post or clear and so invalidate
        // the iterator.
        auto work = std::move(next->work);
        items_.erase(next);
        work();
    }
}

void EventQueue::clear() { items_.clear(); }

}  // namespace platform
