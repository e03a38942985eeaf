/*
 * Intersects rays with world-space boxes, spheres and capsules, and with axis-aligned bounds.
 * raycastShape picks the routine by shape kind and gives the distance and normal where the ray
 * enters; an origin inside or on the shape gives no hit. It needs a unit-length direction, since
 * the sphere and capsule quadratics rely on it. rayMeetsBounds only answers yes or no, and an
 * origin inside counts as yes.
 */
#include "engine/physics/RayTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A zero-length segment pins t to 0, so a sphere whose p0 and p1 coincide is measured as a point.
float distanceToSegmentSquared(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    const glm::vec3 d = p - (a + ab * t);
    return glm::dot(d, d);
}

// The entry is the smaller root of t² + 2bt + c = 0. For radius 1 and an origin 3 units before the
// centre, b = -3, c = 8, disc = 1 and t = 2. From inside, that root is negative and the result is
// false.
bool raySphere(const glm::vec3& centre, float radius, const glm::vec3& origin, const glm::vec3& dir, float& t) {
    const glm::vec3 m = origin - centre;
    const float b = glm::dot(m, dir);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0.f && b > 0.f) return false;
    const float disc = b * b - c;
    if (disc < 0.f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.f;
}

bool rayBox(const Shape& box, const glm::vec3& origin, const glm::vec3& dir, float maxDistance, RayShapeHit& hit) {
    // The axes must be orthonormal: the transpose then undoes the rotation and distances along the
    // ray are unchanged.
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 o = toLocal * (origin - box.center);
    const glm::vec3 d = toLocal * dir;
    float enter = 0.f, leave = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.f;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h || o[i] > h) return false;
            continue;
        }
        const float inv = 1.f / d[i];
        float t0 = (-h - o[i]) * inv, t1 = (h - o[i]) * inv;
        float sign = -1.f;  // entering through the -h face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.f;
        }
        // The ray is in the box only once it is inside all three slabs, so the latest entry
        // decides the face.
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (enterAxis < 0) return false;  // the origin is inside
    hit.distance = enter;
    hit.normal = box.axes[enterAxis] * enterSign;
    return true;
}

bool rayCapsule(const Shape& cap, const glm::vec3& origin, const glm::vec3& dir, float maxDistance, RayShapeHit& hit) {
    const float r = cap.radius;
    const glm::vec3 axis = cap.p1 - cap.p0;
    const float axisLen2 = glm::dot(axis, axis);
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 bestPoint(0.f), bestCentre(0.f);
    if (axisLen2 > 1e-12f) {
        // The side: the infinite cylinder, kept where it lies between the end caps.
        const glm::vec3 m = origin - cap.p0;
        const float md = glm::dot(m, axis), nd = glm::dot(dir, axis);
        // a, b and c are the cylinder's quadratic times axisLen2, which spares normalising the
        // axis. a nears 0 when the ray runs along the axis, leaving only the end spheres to hit.
        const float a = axisLen2 - nd * nd;
        const float k = glm::dot(m, m) - r * r;
        const float b = axisLen2 * glm::dot(m, dir) - nd * md;
        const float c = axisLen2 * k - md * md;
        if (std::abs(a) > 1e-12f) {
            const float disc = b * b - a * c;
            if (disc >= 0.f) {
                const float t = (-b - std::sqrt(disc)) / a;
                // Scaled by the axis length too: for an axis of length 2, along = 2 is halfway,
                // since axisLen2 is 4.
                const float along = md + t * nd;
                if (t >= 0.f && along >= 0.f && along <= axisLen2) {
                    best = t;
                    bestPoint = origin + dir * t;
                    bestCentre = cap.p0 + axis * (along / axisLen2);
                }
            }
        }
    }
    for (const glm::vec3& end : {cap.p0, cap.p1}) {
        float t;
        if (raySphere(end, r, origin, dir, t) && t < best) {
            best = t;
            bestPoint = origin + dir * t;
            bestCentre = end;
        }
    }
    if (best > maxDistance) return false;
    hit.distance = best;
    const glm::vec3 n = bestPoint - bestCentre;
    const float len = glm::length(n);
    // With radius 0 the hit lies on the axis itself, so the normal falls back to facing the ray.
    hit.normal = len > 0.f ? n / len : -dir;
    return true;
}

}  // namespace

bool shapeContains(const Shape& shape, const glm::vec3& p) {
    if (shape.kind == ShapeKind::Box) {
        const glm::vec3 d = p - shape.center;
        for (int i = 0; i < 3; ++i)
            if (std::abs(glm::dot(d, shape.axes[i])) > shape.halfExtents[i]) return false;
        return true;
    }
    return distanceToSegmentSquared(p, shape.p0, shape.p1) <= shape.radius * shape.radius;
}

bool raycastShape(const Shape& shape, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                  RayShapeHit& hit) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return rayBox(shape, origin, dir, maxDistance, hit);
        case ShapeKind::Sphere: {
            if (shapeContains(shape, origin)) return false;
            float t;
            if (!raySphere(shape.center, shape.radius, origin, dir, t) || t > maxDistance) return false;
            hit.distance = t;
            hit.normal = glm::normalize(origin + dir * t - shape.center);
            return true;
        }
        case ShapeKind::Capsule:
            // From inside, rayCapsule could report an end sphere met within the capsule, so such
            // origins are turned away first.
            if (shapeContains(shape, origin)) return false;
            return rayCapsule(shape, origin, dir, maxDistance, hit);
    }
    return false;
}

// inv is the reciprocal of the direction per axis. A zero component gives infinity: strictly
// between the planes, t0 and t1 become opposite infinities and limit nothing, while on a plane 0
// times infinity is NaN and needs its own test.
bool rayMeetsBounds(const Bounds& bounds, const glm::vec3& origin, const glm::vec3& inv, float maxDistance) {
    float enter = 0.f, leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float t0 = (bounds.min[i] - origin[i]) * inv[i];
        float t1 = (bounds.max[i] - origin[i]) * inv[i];
        if (std::isnan(t0) || std::isnan(t1)) {
            // Parallel to this slab and on its edge plane.
            if (origin[i] < bounds.min[i] || origin[i] > bounds.max[i]) return false;
            continue;
        }
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace engine
