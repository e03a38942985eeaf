#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

// An object the motion blur smears: while enabled it is one of the effect's objects, and it keeps
// the matrices its motion-vector material needs to tell where it was a frame ago.
class ObjectBlur : public engine::Component {
public:
    ObjectBlur() = default;
    // A copy makes its own materials when it starts.
    ObjectBlur(const ObjectBlur& other) : Component(other) {}

    // Around the velocity pass only: the renderer draws with the stretch material, then its own again.
    void PreMotionRender();
    void PostMotionRender();

    std::shared_ptr<engine::Material> m_stretchMaterial;
    std::shared_ptr<engine::Material> m_regularMaterial;
    glm::mat4 m_prevModelMatrix{1.f};

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onLateFrame() override;
};
