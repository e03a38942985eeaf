/*
 * Keeps a marker's public settings together with the one position that is recorded at start.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Remembers where the selection model sits when it starts; nothing else.
class RWSP_SelectionMarker : public engine::Component {
public:
    engine::Ref<engine::Object> SelectionModelTrans;
    glm::vec3 selectionModelEulers{0.f};
    float origSelectionModelScale = 1.f;
    float selectionModelScale = 1.f;
    float bobbingSpeed = 1.5f;
    glm::vec3 bobbingDir{0.f, 0.1f, 0.f};
    // Relative to the model's parent, as it is read from the local position. Zero until onStart.
    glm::vec3 initPos{0.f};
    float bobTime = 0.f;
    // Two pi in float precision, a full turn in radians.
    static constexpr float TWOPI = 6.2831855f;

private:
    void onStart() override;
};
