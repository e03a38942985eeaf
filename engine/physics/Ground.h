#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

// The road the bodies ride on: a flat plane (y = 0 unless set) and a few extra axis-aligned boxes
// (ramps of height, bridges). The ground carries bodies and wheels; it raises no contact calls and
// ray casts do not see it.
class Ground {
public:
    bool hasPlane() const { return plane_; }
    void setPlane(bool enabled) { plane_ = enabled; }
    float height() const { return height_; }
    void setHeight(float y) { height_ = y; }
    // A box of full size `size` centred at `center`, in world space.
    void addBox(const glm::vec3& center, const glm::vec3& size);
    void clearBoxes() { boxes_.clear(); }
    const std::vector<Shape>& boxes() const { return boxes_; }
    // Back to the plane at y = 0 and no boxes (each scene sets its own).
    void reset();

private:
    bool plane_ = true;
    float height_ = 0.f;
    std::vector<Shape> boxes_;
};

}  // namespace engine
