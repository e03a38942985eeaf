#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {

void BroadPhase::set(int proxy, const Bounds& bounds) {
    const auto p = static_cast<std::size_t>(proxy);
    if (p >= bounds_.size()) {
        bounds_.resize(p + 1);
        where_.resize(p + 1, 0);
        index_.resize(p + 1, -1);
    }
    bounds_[p] = bounds;
    const bool wide = bounds.max.z - bounds.min.z > kWideLength;
    if (where_[p] == 1 && !wide) {
        // Update in place; the order is mended lazily, and only when the move broke it.
        const auto i = static_cast<std::size_t>(index_[p]);
        Entry& e = sorted_[i];
        e.minZ = bounds.min.z;
        e.maxZ = bounds.max.z;
        longest_ = std::max(longest_, e.maxZ - e.minZ);
        const bool inOrder = (i == 0 || sorted_[i - 1].minZ < e.minZ) && (i + 1 == sorted_.size() || e.minZ < sorted_[i + 1].minZ);
        if (!inOrder) {
            dirty_ = true;
            ++changes_;
        }
        return;
    }
    if (where_[p] == 2 && wide) return;
    if (where_[p] != 0) remove(proxy);
    if (wide) {
        where_[p] = 2;
        index_[p] = static_cast<int>(wide_.size());
        wide_.push_back(proxy);
    } else {
        where_[p] = 1;
        index_[p] = static_cast<int>(sorted_.size());
        sorted_.push_back({bounds.min.z, bounds.max.z, proxy});
        dirty_ = true;
        ++changes_;
    }
}

void BroadPhase::remove(int proxy) {
    const auto p = static_cast<std::size_t>(proxy);
    if (p >= where_.size() || where_[p] == 0) return;
    if (where_[p] == 1) {
        sorted_[static_cast<std::size_t>(index_[p])].proxy = -1;  // dropped at the next rebuild
        dirty_ = true;
    } else {
        const auto i = static_cast<std::size_t>(index_[p]);
        wide_[i] = wide_.back();
        index_[static_cast<std::size_t>(wide_[i])] = static_cast<int>(i);
        wide_.pop_back();
    }
    where_[p] = 0;
    index_[p] = -1;
}

void BroadPhase::clear() {
    sorted_.clear();
    wide_.clear();
    bounds_.clear();
    where_.clear();
    index_.clear();
    longest_ = 0.f;
    dirty_ = false;
    changes_ = 0;
}

void BroadPhase::rebuild() {
    std::erase_if(sorted_, [](const Entry& e) { return e.proxy < 0; });
    const auto before = [](const Entry& a, const Entry& b) { return a.minZ < b.minZ || (a.minZ == b.minZ && a.proxy < b.proxy); };
    // A few things moved a little: insertion sort is linear then. Many: sort anew.
    if (changes_ > 64) std::sort(sorted_.begin(), sorted_.end(), before);
    for (std::size_t i = 1; i < sorted_.size(); ++i) {
        const Entry e = sorted_[i];
        std::size_t j = i;
        while (j > 0 && before(e, sorted_[j - 1])) {
            sorted_[j] = sorted_[j - 1];
            --j;
        }
        sorted_[j] = e;
    }
    longest_ = 0.f;
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        index_[static_cast<std::size_t>(sorted_[i].proxy)] = static_cast<int>(i);
        longest_ = std::max(longest_, sorted_[i].maxZ - sorted_[i].minZ);
    }
    dirty_ = false;
    changes_ = 0;
}

std::size_t BroadPhase::firstAtOrAbove(float z) const {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), z,
                                     [](const Entry& e, float value) { return e.minZ < value; });
    return static_cast<std::size_t>(it - sorted_.begin());
}

}  // namespace engine
