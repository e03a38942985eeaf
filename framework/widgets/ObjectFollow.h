#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Keeps its object at a fixed offset from the object with a tag.
class ObjectFollow : public engine::Component {
public:
    std::string m_sTagToFollow = "MainCamera";
    glm::vec3 m_vOffset{0.f};

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> Go;
};
