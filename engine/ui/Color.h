#pragma once
#include <glm/glm.hpp>

namespace engine {

// Red, green, blue, alpha, each normally 0..1; a tint may go above 1 to brighten.
using Color = glm::vec4;

namespace colors {
inline const Color white{1.f, 1.f, 1.f, 1.f};
inline const Color black{0.f, 0.f, 0.f, 1.f};
inline const Color red{1.f, 0.f, 0.f, 1.f};
inline const Color green{0.f, 1.f, 0.f, 1.f};
inline const Color clear{0.f, 0.f, 0.f, 0.f};
}  // namespace colors

}  // namespace engine
