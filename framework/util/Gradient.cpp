/*
 * Colours mesh vertices by their height between two colours. ModifyMesh scans once for the lowest
 * and highest vertex, then blends all four channels, alpha included, by relative height. The
 * result replaces each vertex's own colour and is not multiplied with it.
 */
#include "framework/util/Gradient.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace {
std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
    // Worked in float so that a falling channel can go down without wrapping. From 0 to 255 at t =
    // 0.5 gives 127.5, cut to 127.
    const float value = static_cast<float>(from) + t * (static_cast<float>(to) - static_cast<float>(from));
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
}
}  // namespace

void Gradient::ModifyMesh(std::vector<UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    float lowest = vertices.front().position.y;
    float highest = lowest;
    for (const UIVertex& v : vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    const float height = highest - lowest;
    for (UIVertex& v : vertices) {
        // The height test avoids dividing zero by zero on a flat mesh.
        const float t = height > 0.f ? std::clamp((v.position.y - lowest) / height, 0.f, 1.f) : 0.f;
        v.color = Color32{blend(bottomColor.r, topColor.r, t), blend(bottomColor.g, topColor.g, t),
                          blend(bottomColor.b, topColor.b, t), blend(bottomColor.a, topColor.a, t)};
    }
}
