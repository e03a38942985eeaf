/*
 * Tests two shapes, or a shape and a horizontal plane, and fills a manifold with a normal and
 * contact points. collide picks the routine by shape kind: spheres and capsules are handled as
 * segments with a radius, while two boxes go through separating axes. The normal points from the
 * second shape toward the first, and depth is positive for overlap and negative for a gap. Gaps up
 * to the margin still count as contact, so callers that want real overlap must check the depth, as
 * overlaps does.
 */
#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

bool isRound(const Shape& s) { return s.kind != ShapeKind::Box; }

glm::vec3 anyPerpendicular(const glm::vec3& v) {
    const glm::vec3 other = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 p = glm::cross(v, other);
    const float len = glm::length(p);
    return len > kTiny ? p / len : glm::vec3(0, 1, 0);
}

// Signed distance from a point (in box space) to a box of half extents h.
float boxDistance(const glm::vec3& q, const glm::vec3& h) {
    // Per axis, positive means beyond the face. Outside, the positive parts form the distance;
    // inside, the largest negative value is the nearest face. For h = (1,1,1), q = (3,0,0) gives 2
    // and q = (0.8,0,0) gives -0.2.
    const glm::vec3 d = glm::abs(q) - h;
    const float outside = glm::length(glm::max(d, glm::vec3(0.f)));
    const float inside = std::min(std::max({d.x, d.y, d.z}), 0.f);
    return outside + inside;
}

// Outward direction of that distance.
glm::vec3 boxDistanceGradient(const glm::vec3& q, const glm::vec3& h) {
    const glm::vec3 d = glm::abs(q) - h;
    const glm::vec3 sign(q.x < 0.f ? -1.f : 1.f, q.y < 0.f ? -1.f : 1.f, q.z < 0.f ? -1.f : 1.f);
    const glm::vec3 out = glm::max(d, glm::vec3(0.f));
    const float len = glm::length(out);
    if (len > kTiny) return sign * out / len;
    // Inside or on the surface there is no outward offset to normalise, so the axis of the nearest
    // face is used.
    int axis = 0;
    if (d.y > d[axis]) axis = 1;
    if (d.z > d[axis]) axis = 2;
    glm::vec3 n(0.f);
    n[axis] = sign[axis];
    return n;
}

// A segment with a radius (sphere or capsule) against a box; the normal points toward the segment.
bool roundAgainstBox(const Shape& round, const Shape& box, float margin, Manifold& out) {
    // The transpose serves as the inverse because the box axes are orthonormal; distances are
    // therefore the same in box space.
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 l0 = toLocal * (round.p0 - box.center);
    const glm::vec3 l1 = toLocal * (round.p1 - box.center);
    const glm::vec3 dir = l1 - l0;
    const glm::vec3 h = box.halfExtents;
    auto f = [&](float t) { return boxDistance(l0 + dir * t, h); };

    // The distance along the segment is convex, so a golden-section search finds its least value.
    float best = 0.f;
    if (glm::dot(dir, dir) > kTiny * kTiny) {
        constexpr float kRatio = 0.618034f;
        float lo = 0.f, hi = 1.f;
        float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
        float f1 = f(x1), f2 = f(x2);
        // Each pass keeps 0.618 of the interval and reuses one of the two samples, so it costs one
        // new evaluation. After 24 passes the interval is about 0.00001 of the segment.
        for (int i = 0; i < 24; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kRatio * (hi - lo);
                f1 = f(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kRatio * (hi - lo);
                f2 = f(x2);
            }
        }
        best = (lo + hi) * 0.5f;
        // The search only approaches the ends, so they are tested exactly.
        if (f(0.f) <= f(best)) best = 0.f;
        if (f(1.f) < f(best)) best = 1.f;
    }
    const float bestDistance = f(best);
    if (round.radius - bestDistance < -margin) return false;

    const glm::vec3 localNormal = boxDistanceGradient(l0 + dir * best, h);
    out = Manifold{};
    out.normal = box.axes * localNormal;
    auto addAt = [&](float t) {
        const glm::vec3 q = l0 + dir * t;
        const float d = boxDistance(q, h);
        // Moves the point back along the shared normal by its distance to land on the box surface.
        const glm::vec3 onBox = q - localNormal * d;
        out.add(box.center + box.axes * onBox, round.radius - d);
    };
    // A capsule lying along a face rests on both of its ends.
    const float tolerance = std::max(0.01f, 0.1f * round.radius);
    const bool lying = round.kind == ShapeKind::Capsule && glm::dot(dir, dir) > kTiny * kTiny;
    if (lying && f(0.f) <= bestDistance + tolerance && f(1.f) <= bestDistance + tolerance) {
        addAt(0.f);
        addAt(1.f);
    } else {
        addAt(best);
    }
    return true;
}

bool roundAgainstRound(const Shape& a, const Shape& b, float margin, Manifold& out) {
    glm::vec3 onA, onB;
    closestPointsOnSegments(a.p0, a.p1, b.p0, b.p1, onA, onB);
    const glm::vec3 d = onA - onB;
    const float distance = glm::length(d);
    const float depth = a.radius + b.radius - distance;
    if (depth < -margin) return false;
    out = Manifold{};
    if (distance > kTiny) out.normal = d / distance;
    else if (a.kind == ShapeKind::Capsule) out.normal = anyPerpendicular(a.p1 - a.p0);
    else out.normal = glm::vec3(0, 1, 0);
    // The contact point lies midway between the two surfaces. Radii of 0.5 with axes 0.8 apart
    // overlap by 0.2, and the point sits 0.1 inside each.
    const glm::vec3 surfaceA = onA - out.normal * a.radius;
    const glm::vec3 surfaceB = onB + out.normal * b.radius;
    out.add((surfaceA + surfaceB) * 0.5f, depth);
    return true;
}

// Half the length of the box's shadow on a unit axis; two boxes are apart along it when their
// centres are farther apart than the sum of both.
float projectedRadius(const Shape& box, const glm::vec3& axis) {
    return box.halfExtents.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.halfExtents.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.halfExtents.z * std::abs(glm::dot(box.axes[2], axis));
}

bool insideBox(const Shape& box, const glm::vec3& p, float margin) {
    const glm::vec3 d = p - box.center;
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(d, box.axes[i])) > box.halfExtents[i] + margin) return false;
    return true;
}

glm::vec3 support(const Shape& box, const glm::vec3& dir) {
    glm::vec3 p = box.center;
    for (int i = 0; i < 3; ++i) p += box.axes[i] * (glm::dot(box.axes[i], dir) >= 0.f ? box.halfExtents[i] : -box.halfExtents[i]);
    return p;
}

// Separating axes of two boxes; contact points are the corners of each that lie in the other.
bool boxAgainstBox(const Shape& a, const Shape& b, float margin, Manifold& out) {
    const glm::vec3 d = b.center - a.center;
    float bestOverlap = 1e30f;
    glm::vec3 bestAxis(0, 1, 0);
    auto test = [&](glm::vec3 axis, bool edge) {
        const float len2 = glm::dot(axis, axis);
        // Parallel edges have a near-zero cross product, which gives no axis to test, so it is
        // skipped without ruling out contact.
        if (len2 < 1e-8f) return true;
        axis /= std::sqrt(len2);
        const float overlap = projectedRadius(a, axis) + projectedRadius(b, axis) - std::abs(glm::dot(d, axis));
        if (overlap < -margin) return false;
        // Face axes win near-ties, so resting boxes keep a steady normal.
        const bool better = edge ? overlap < bestOverlap * 0.95f - 0.005f : overlap < bestOverlap;
        if (better) {
            bestOverlap = overlap;
            bestAxis = axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(b.axes[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axes[i], b.axes[j]), true)) return false;

    out = Manifold{};
    // The axis came out with an arbitrary sign; this turns it from b toward a.
    out.normal = glm::dot(a.center - b.center, bestAxis) < 0.f ? -bestAxis : bestAxis;
    const glm::vec3 n = out.normal;
    const float topOfB = glm::dot(b.center, n) + projectedRadius(b, n);
    const float bottomOfA = glm::dot(a.center, n) - projectedRadius(a, n);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 v = a.corner(i);
        // The cap keeps a corner from reporting more than the overlap along the chosen axis.
        const float depth = std::min(topOfB - glm::dot(v, n), bestOverlap);
        if (depth > -margin && insideBox(b, v, margin)) out.add(v + n * (depth * 0.5f), depth);
    }
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 w = b.corner(i);
        const float depth = std::min(glm::dot(w, n) - bottomOfA, bestOverlap);
        if (depth > -margin && insideBox(a, w, margin)) out.add(w - n * (depth * 0.5f), depth);
    }
    // Crossed edges can touch with no corner inside the other box, so the facing extreme points
    // supply one contact.
    if (out.count == 0) out.add((support(a, -n) + support(b, n)) * 0.5f, bestOverlap);
    return true;
}

}  // namespace

void Manifold::add(const glm::vec3& point, float depth) {
    if (count < kMaxPoints) {
        points[static_cast<std::size_t>(count++)] = {point, depth};
        return;
    }
    // Full: keep the deepest.
    auto shallowest = std::min_element(points.begin(), points.end(),
                                       [](const ManifoldPoint& x, const ManifoldPoint& y) { return x.depth < y.depth; });
    if (shallowest->depth < depth) *shallowest = {point, depth};
}

float Manifold::depth() const {
    // An empty manifold yields this very low value, so it never passes for overlap.
    float d = -1e30f;
    for (int i = 0; i < count; ++i) d = std::max(d, points[static_cast<std::size_t>(i)].depth);
    return d;
}

glm::vec3 Manifold::averagePoint() const {
    glm::vec3 sum(0.f);
    for (int i = 0; i < count; ++i) sum += points[static_cast<std::size_t>(i)].point;
    return count ? sum / static_cast<float>(count) : sum;
}

bool collide(const Shape& a, const Shape& b, float margin, Manifold& out) {
    if (isRound(a) && isRound(b)) return roundAgainstRound(a, b, margin, out);
    if (isRound(a)) return roundAgainstBox(a, b, margin, out);
    if (isRound(b)) {
        if (!roundAgainstBox(b, a, margin, out)) return false;
        // The call had the shapes swapped, so its normal points toward b and has to be turned
        // round.
        out.flip();
        return true;
    }
    return boxAgainstBox(a, b, margin, out);
}

bool collideWithPlane(const Shape& a, float height, float margin, Manifold& out) {
    out = Manifold{};
    out.normal = glm::vec3(0, 1, 0);
    // Only the lowest point matters: the plane acts as solid all the way down, so a shape wholly
    // below it still gets contacts.
    if (a.bounds.min.y - height > margin) return false;
    if (a.kind == ShapeKind::Box) {
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 v = a.corner(i);
            // With the plane at 0, a corner at y = -0.02 has depth 0.02. The contact point is
            // placed on the plane itself.
            const float depth = height - v.y;
            if (depth > -margin) out.add({v.x, height, v.z}, depth);
        }
    } else {
        const float d0 = height - (a.p0.y - a.radius);
        const float d1 = height - (a.p1.y - a.radius);
        if (a.kind == ShapeKind::Sphere) {
            if (d0 > -margin) out.add({a.p0.x, height, a.p0.z}, d0);
        } else {
            if (d0 > -margin) out.add({a.p0.x, height, a.p0.z}, d0);
            if (d1 > -margin) out.add({a.p1.x, height, a.p1.z}, d1);
        }
    }
    return out.count > 0;
}

bool overlaps(const Shape& a, const Shape& b) {
    if (!a.bounds.intersects(b.bounds)) return false;
    Manifold m;
    // Shapes that merely touch have depth 0 and do not count.
    return collide(a, b, 0.f, m) && m.depth() > 0.f;
}

// Finds parameters s and t in 0..1 along the two segments. When one is clamped the other is
// recomputed for it. For P from (0,0,0) to (2,0,0) and Q from (3,1,0) to (3,4,0), s is cut from
// 1.5 to 1 and t from -0.33 to 0, giving (2,0,0) and (3,1,0).
void closestPointsOnSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1,
                             glm::vec3& onP, glm::vec3& onQ) {
    const glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    // Squared lengths this small are treated as points, which also keeps the divisions by a and e
    // below away from zero. A sphere passes through here as such a segment when its two ends
    // coincide.
    if (a <= kTiny && e <= kTiny) {
        onP = p0;
        onQ = q0;
        return;
    }
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and t follows from
            // it.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

}  // namespace engine
