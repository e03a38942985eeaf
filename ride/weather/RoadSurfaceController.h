#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Gives the road its wet look while it rains or snows, and its dry look again after.
class RoadSurfaceController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> roadRenders;
    std::shared_ptr<engine::Material> sunnyMat, rainyMat;
    bool usingWetMat = false;

private:
    void onFrame() override;
};
