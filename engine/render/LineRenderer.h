#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A line through a list of points, drawn while the component is enabled.
class LineRenderer : public Component {
public:
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor{1.f};
    Color endColor{1.f};
    bool useWorldSpace = true;

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(const Color& color) { startColor = endColor = color; }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last points.
    void setPositionCount(int count);
    // An index outside the line is logged and ignored (it reads as the origin).
    void setPosition(int index, const glm::vec3& position);
    glm::vec3 position(int index) const;
    void setPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

private:
    std::vector<glm::vec3> positions_ = {glm::vec3(0.f), glm::vec3(0.f, 0.f, 1.f)};
};

}  // namespace engine
