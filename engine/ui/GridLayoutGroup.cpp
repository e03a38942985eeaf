/*
 * Lays children out as equal cells. gridSize turns a child count into columns and rows, from a
 * fixed count or from what fits in the group's own rectangle. preferredSize and arrangeChildren
 * both start from it with the same child list, so the size reported and the cells placed agree.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up for a count of zero or more and a positive divisor: 7 children in lines of 3 give 9 /
// 3 = 3 lines.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells fit along `length` (at least one).
int cellsThatFit(float length, float cell, float spacing) {
    // The last cell has no spacing after it, so one spacing is added to the length: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float error from losing a cell
    // that fits exactly.
    const float step = cell + spacing;
    // Negative spacing can cancel out the cell size, and the division needs a positive step.
    if (step <= 0.f) return 1;
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}
}  // namespace

glm::ivec2 GridLayoutGroup::gridSize(int count) const {
    // arrangeChildren divides by these values, but with no children its loop never runs.
    if (count <= 0) return {0, 0};
    int columns = 1;
    int rows = 1;
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            // Fewer children than the fixed count make a narrower grid: 2 children with a count of
            // 3 give 2 columns and 1 row.
            columns = std::min(constraintCount_, count);
            rows = ceilDiv(count, constraintCount_);
            break;
        case GridConstraint::FixedRowCount:
            rows = std::min(constraintCount_, count);
            columns = ceilDiv(count, constraintCount_);
            break;
        case GridConstraint::Flexible: {
            const auto* own = object().getComponent<RectTransform>();
            const glm::vec2 inner = (own ? own->size() : glm::vec2(0.f)) -
                                    glm::vec2(padding().left + padding().right, padding().top + padding().bottom);
            if (startAxis_ == GridAxis::Horizontal) {
                columns = std::min(cellsThatFit(inner.x, cellSize_.x, spacing_.x), count);
                rows = ceilDiv(count, columns);
            } else {
                rows = std::min(cellsThatFit(inner.y, cellSize_.y, spacing_.y), count);
                columns = ceilDiv(count, rows);
            }
            break;
        }
    }
    return {columns, rows};
}

glm::vec2 GridLayoutGroup::preferredSize() const {
    const glm::ivec2 grid = gridSize(static_cast<int>(layoutChildren().size()));
    glm::vec2 size(padding().left + padding().right, padding().top + padding().bottom);
    // Spacing lies only between cells, so 3 columns of 100 with spacing 10 add 320.
    if (grid.x > 0) size.x += cellSize_.x * static_cast<float>(grid.x) + spacing_.x * static_cast<float>(grid.x - 1);
    if (grid.y > 0) size.y += cellSize_.y * static_cast<float>(grid.y) + spacing_.y * static_cast<float>(grid.y - 1);
    return size;
}

void GridLayoutGroup::arrangeChildren() {
    const auto children = layoutChildren();
    const glm::ivec2 grid = gridSize(static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool byRows = startAxis_ == GridAxis::Horizontal;
        // Index 5 with 3 columns goes to column 2, row 1 when filling by rows; with 3 rows it goes
        // to column 1, row 2 when filling by columns.
        const int column = byRows ? index % grid.x : index / grid.y;
        const int row = byRows ? index / grid.x : index % grid.y;
        children[i]->setSizeDelta(cellSize_);
        place(*children[i], {padding().left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                             padding().top + static_cast<float>(row) * (cellSize_.y + spacing_.y)});
    }
}

}  // namespace engine
