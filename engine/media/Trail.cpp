/*
 * Keeps a list of aged positions, oldest first, beside a visibility and fade state. Each frame
 * ages and expires points, then advances a fade, and only then may drop a new point, so a trail
 * that has just finished fading adds none.
 */
#include "engine/media/Trail.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Trail::Trail(const Trail& other)
    : Component(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      visible_(other.visible_),
      alpha_(other.alpha_) {}

void Trail::show() {
    visible_ = true;
    alpha_ = 1.f;
    fadeSeconds_ = 0.f;
    emitting = true;
}

void Trail::hide() {
    visible_ = false;
    alpha_ = 0.f;
    fadeSeconds_ = 0.f;
    emitting = false;
    points_.clear();
}

void Trail::fadeOut(float seconds) {
    if (!visible_) return;
    emitting = false;
    if (seconds <= 0.f) {
        hide();
        return;
    }
    // Alpha is not reset, so calling this during a fade changes its pace from the present
    // strength.
    fadeSeconds_ = seconds;
}

std::vector<glm::vec3> Trail::points() const {
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

void Trail::onDisable() { points_.clear(); }

void Trail::onFrame() {
    const float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (fadeSeconds_ > 0.f) {
        // A fade of 0.5 s loses 0.2 per frame of 0.1 s. Points still expire by age meanwhile.
        alpha_ -= dt / fadeSeconds_;
        if (alpha_ <= 0.f) {
            hide();
            return;
        }
    }
    if (!emitting || !visible_) return;
    const glm::vec3 here = transform().position();
    // Distance is measured from the last point kept, so slow movement adds up until it is enough.
    // An object at rest gets a fresh point once its last one has expired.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back(Point{here, 0.f});
}

}  // namespace engine
