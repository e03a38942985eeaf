#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// One vertex of a graphic's mesh as the interface toolkit hands it to a mesh effect.
struct UIVertex {
    glm::vec3 position{0.f};
    Color32 color{255, 255, 255, 255};
};

// A vertical colour gradient over a graphic: bottom colour at its lowest vertex, top colour at its highest.
class Gradient : public engine::Component {
public:
    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{0, 0, 0, 255};

    // Recolours the vertices while the effect is active; an empty list stays as it is, and a
    // flat mesh (every vertex at one height) takes the bottom colour.
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) const;
};
