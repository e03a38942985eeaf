#pragma once
// Static colliders sorted along the road (z), so a query touches only what lies near it.
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

class BroadPhase {
public:
    // Colliders longer than this along z go to a short list that every query scans.
    static constexpr float kWideLength = 24.f;

    void set(int proxy, const Bounds& bounds);
    void remove(int proxy);
    void clear();

    // Calls f(proxy) for every entry whose bounds meet `query` (in no particular order of z).
    template <class F>
    void forEachOverlap(const Bounds& query, F&& f);

    std::size_t size() const { return sorted_.size() + wide_.size(); }

private:
    struct Entry {
        float minZ;
        float maxZ;
        int proxy;
    };
    void rebuild();
    std::size_t firstAtOrAbove(float z) const;

    std::vector<Entry> sorted_;      // narrow entries by minZ
    std::vector<int> wide_;
    std::vector<Bounds> bounds_;     // by proxy
    std::vector<std::int8_t> where_; // by proxy: 0 absent, 1 sorted, 2 wide
    std::vector<int> index_;         // by proxy: position in sorted_ or wide_
    float longest_ = 0.f;            // longest narrow entry
    bool dirty_ = false;
    int changes_ = 0;                // since the last rebuild
};

template <class F>
void BroadPhase::forEachOverlap(const Bounds& query, F&& f) {
    if (dirty_) rebuild();
    for (std::size_t i = firstAtOrAbove(query.min.z - longest_); i < sorted_.size(); ++i) {
        const Entry& e = sorted_[i];
        if (e.minZ > query.max.z) break;
        if (e.maxZ < query.min.z) continue;
        if (bounds_[static_cast<std::size_t>(e.proxy)].intersects(query)) f(e.proxy);
    }
    for (int proxy : wide_)
        if (bounds_[static_cast<std::size_t>(proxy)].intersects(query)) f(proxy);
}

}  // namespace engine
