#pragma once
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

// Turns `transform` by `degrees` about the world `axis` through the world point `centre`: it
// goes round the point and turns with it, as a prop circling a showcase does.
void orbit(engine::Transform& transform, const glm::vec3& centre, const glm::vec3& axis, float degrees);
