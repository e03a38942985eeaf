#pragma once
// Static colliders sorted along the road (z), so a query touches only what lies near it.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

class BroadPhase {
public:
    // Colliders longer than this along z go to a short list that every query scans.
    static constexpr float kWideLength = 24.f;

    // What a query sees of an entry: enough to test it without reaching for the collider, so a
    // query reads one array front to back.
    struct Entry {
        Shape shape;  // in world space; its bounds are the entry's
        std::uint64_t id = 0;
        int proxy = -1;
        int layer = 0;
        bool trigger = false;
    };

    void set(int proxy, const Shape& shape, std::uint64_t id, int layer, bool trigger);
    void remove(int proxy);
    void clear();

    // Calls f(entry) for every entry whose bounds meet `query` (in no particular order of z).
    template <class F>
    void forEachOverlap(const Bounds& query, F&& f);

    std::size_t size() const { return sorted_.size() + wide_.size(); }

private:
    void rebuild();
    void rebuildCells();
    void moveInCells(std::size_t index, float from, float to);
    std::size_t firstAtOrAbove(float z) const;
    int cellOf(float z) const;

    std::vector<Entry> sorted_;      // narrow entries by bounds.min.z
    std::vector<Entry> wide_;
    std::vector<std::int8_t> where_; // by proxy: 0 absent, 1 sorted, 2 wide
    std::vector<int> index_;         // by proxy: position in sorted_ or wide_
    // A coarse index over sorted_: cellFirst_[k] is the first entry whose min z is at least
    // cellOrigin_ + k × cellSize_, so a query starts there instead of searching.
    std::vector<std::uint32_t> cellFirst_;
    float cellOrigin_ = 0.f;
    float cellSize_ = 1.f;
    float cellsPerMetre_ = 1.f;
    float longest_ = 0.f;            // longest narrow entry
    bool dirty_ = false;
    int changes_ = 0;                // since the last rebuild
};

template <class F>
void BroadPhase::forEachOverlap(const Bounds& query, F&& f) {
    if (dirty_) rebuild();
    for (std::size_t i = firstAtOrAbove(query.min.z - longest_); i < sorted_.size(); ++i) {
        const Entry& e = sorted_[i];
        if (e.shape.bounds.min.z > query.max.z) break;
        if (e.shape.bounds.intersects(query)) f(e);
    }
    for (const Entry& e : wide_)
        if (e.shape.bounds.intersects(query)) f(e);
}

}  // namespace engine
