#pragma once
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };

// Cells of one size in rows and columns, filled from the top-left along the start axis. A flexible
// grid fits as many cells on a line as the group's width (or height) holds.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize() const { return cellSize_; }
    void setCellSize(const glm::vec2& size) { cellSize_ = size; }
    glm::vec2 spacing() const { return spacing_; }
    void setSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint constraint) { constraint_ = constraint; }
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }
    GridAxis startAxis() const { return startAxis_; }
    void setStartAxis(GridAxis axis) { startAxis_ = axis; }

    // Columns and rows for `count` children.
    glm::ivec2 gridSize(int count) const;
    glm::vec2 preferredSize() const override;

protected:
    void arrangeChildren() override;

private:
    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
    GridAxis startAxis_ = GridAxis::Horizontal;
};

}  // namespace engine
