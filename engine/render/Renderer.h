#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with a material while enabled. The shared material may be used by many
// renderers, so changing it shows on all of them; material() gives this renderer a copy of its
// own the first time it is asked, and changes to that copy show here only.
class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> shared) : shared_(std::move(shared)) {}
    // A copy draws with the same shared material and makes its own copy when asked.
    Renderer(const Renderer& other) : Component(other), shared_(other.shared_) {}

    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    Material& material();
    // Puts `material` on this renderer as its own.
    void setMaterial(std::shared_ptr<Material> material);
    bool hasOwnMaterial() const { return own_; }

    bool isVisible() const { return isActiveAndEnabled(); }

private:
    std::shared_ptr<Material> shared_;
    bool own_ = false;
};

}  // namespace engine
