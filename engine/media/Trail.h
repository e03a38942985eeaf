#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A trail left behind a moving object (a weapon swing): while emitting it drops a point
// wherever the object has moved, and each point fades after `time` seconds. It can be shown,
// hidden at once, or faded out over a time. Runs on scaled time.
class Trail : public Component {
public:
    Trail() = default;
    // A copy has the same look and no points.
    Trail(const Trail& other);

    float time = 0.5f;               // seconds a point lasts
    float startWidth = 0.1f;
    float endWidth = 0.f;
    float minVertexDistance = 0.1f;  // how far the object moves before a new point
    bool emitting = true;

    // Visible at full strength and emitting.
    void show();
    // Gone at once: not emitting, no points.
    void hide();
    // Stops emitting and fades to nothing over `seconds`, then hides.
    void fadeOut(float seconds);
    void clear() { points_.clear(); }

    bool isVisible() const { return visible_; }
    bool isFading() const { return fadeSeconds_ > 0.f; }
    float alpha() const { return alpha_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    std::vector<glm::vec3> points() const;

private:
    struct Point {
        glm::vec3 position;
        float age = 0.f;
    };

    void onDisable() override;
    void onFrame() override;

    std::vector<Point> points_;
    bool visible_ = true;
    float alpha_ = 1.f;
    float fadeSeconds_ = 0.f;
};

}  // namespace engine
