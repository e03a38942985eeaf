#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <limits>

namespace engine {

void BroadPhase::set(int proxy, const Shape& shape, std::uint64_t id, int layer, bool trigger) {
    const Bounds& bounds = shape.bounds;
    const auto p = static_cast<std::size_t>(proxy);
    if (p >= where_.size()) {
        where_.resize(p + 1, 0);
        index_.resize(p + 1, -1);
    }
    const bool wide = bounds.max.z - bounds.min.z > kWideLength;
    if (where_[p] == 1 && !wide) {
        // Update in place; the order is mended lazily, and only when the move broke it.
        const auto i = static_cast<std::size_t>(index_[p]);
        Entry& e = sorted_[i];
        const float from = e.shape.bounds.min.z;
        e = Entry{shape, id, proxy, layer, trigger};
        longest_ = std::max(longest_, bounds.max.z - bounds.min.z);
        const bool inOrder = (i == 0 || sorted_[i - 1].shape.bounds.min.z < bounds.min.z) &&
                             (i + 1 == sorted_.size() || bounds.min.z < sorted_[i + 1].shape.bounds.min.z);
        if (!inOrder) {
            dirty_ = true;
            ++changes_;
        } else if (!dirty_) {
            moveInCells(i, from, bounds.min.z);
        }
        return;
    }
    if (where_[p] == 2 && wide) {
        wide_[static_cast<std::size_t>(index_[p])] = Entry{shape, id, proxy, layer, trigger};
        return;
    }
    if (where_[p] != 0) remove(proxy);
    const Entry entry{shape, id, proxy, layer, trigger};
    if (wide) {
        where_[p] = 2;
        index_[p] = static_cast<int>(wide_.size());
        wide_.push_back(entry);
    } else {
        where_[p] = 1;
        index_[p] = static_cast<int>(sorted_.size());
        sorted_.push_back(entry);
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
        index_[static_cast<std::size_t>(wide_[i].proxy)] = static_cast<int>(i);
        wide_.pop_back();
    }
    where_[p] = 0;
    index_[p] = -1;
}

void BroadPhase::clear() {
    sorted_.clear();
    wide_.clear();
    where_.clear();
    index_.clear();
    cellFirst_.clear();
    longest_ = 0.f;
    dirty_ = false;
    changes_ = 0;
}

void BroadPhase::rebuild() {
    std::erase_if(sorted_, [](const Entry& e) { return e.proxy < 0; });
    const auto before = [](const Entry& a, const Entry& b) {
        const float za = a.shape.bounds.min.z, zb = b.shape.bounds.min.z;
        return za < zb || (za == zb && a.proxy < b.proxy);
    };
    // A few things moved a little: insertion sort is linear then. Many: sort anew.
    if (changes_ > 64) std::sort(sorted_.begin(), sorted_.end(), before);
    for (std::size_t i = 1; i < sorted_.size(); ++i) {
        if (!before(sorted_[i], sorted_[i - 1])) continue;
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
        longest_ = std::max(longest_, sorted_[i].shape.bounds.max.z - sorted_[i].shape.bounds.min.z);
    }
    rebuildCells();
    dirty_ = false;
    changes_ = 0;
}

void BroadPhase::rebuildCells() {
    cellFirst_.clear();
    if (sorted_.empty()) return;
    const float first = sorted_.front().shape.bounds.min.z;
    const float last = sorted_.back().shape.bounds.min.z;
    // About two entries a cell; a cell is never shorter than 1 m, so far-flung entries stay cheap.
    const auto cells = std::clamp<std::size_t>(sorted_.size() / 2, 1, 1u << 16);
    cellOrigin_ = first;
    cellSize_ = std::max(1.f, (last - first) / static_cast<float>(cells));
    cellsPerMetre_ = 1.f / cellSize_;
    const auto count = static_cast<std::size_t>((last - first) / cellSize_) + 2;
    cellFirst_.resize(count);
    std::size_t i = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const float start = cellOrigin_ + static_cast<float>(k) * cellSize_;
        while (i < sorted_.size() && sorted_[i].shape.bounds.min.z < start) ++i;
        cellFirst_[k] = static_cast<std::uint32_t>(i);
    }
}

int BroadPhase::cellOf(float z) const {
    const float cell = std::floor((z - cellOrigin_) * cellsPerMetre_);
    if (!(cell >= 0.f)) return -1;
    if (cell >= static_cast<float>(cellFirst_.size())) return static_cast<int>(cellFirst_.size()) - 1;
    return static_cast<int>(cell);
}

// Entry `index` kept its place while its min z went from `from` to `to`: the cells whose start lies
// between the two now begin at it or just after it.
void BroadPhase::moveInCells(std::size_t index, float from, float to) {
    if (cellFirst_.empty() || from == to) return;
    const bool forward = to > from;
    const float low = forward ? from : to;
    const float high = forward ? to : from;
    // One cell of slack either side for rounding; the test below decides.
    const int kLow = std::max(0, cellOf(low));
    const int kHigh = std::min(static_cast<int>(cellFirst_.size()) - 1, cellOf(high) + 1);
    for (int k = kLow; k <= kHigh; ++k) {
        const float start = cellOrigin_ + static_cast<float>(k) * cellSize_;
        if (start <= low || start > high) continue;
        cellFirst_[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(forward ? index : index + 1);
    }
}

std::size_t BroadPhase::firstAtOrAbove(float z) const {
    if (sorted_.empty()) return 0;
    const int k = cellOf(z);
    std::size_t i = k < 0 ? 0 : cellFirst_[static_cast<std::size_t>(k)];
    // The cell's first entry is next to the answer (rounding may put it a step past); walk to it.
    while (i > 0 && sorted_[i - 1].shape.bounds.min.z >= z) --i;
    while (i < sorted_.size() && sorted_[i].shape.bounds.min.z < z) ++i;
    return i;
}

}  // namespace engine
