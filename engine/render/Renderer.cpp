/*
 * Switches a renderer between a shared material and its own copy; own_ tells which of the two
 * shared_ holds.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    own_ = false;
}

Material& Renderer::material() {
    if (!own_) {
        // Other renderers keep the original, since just this pointer is replaced. A material
        // "Paint" becomes "Paint (Instance)"; with none set, the result is "Default-Material
        // (Instance)".
        auto copy = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>("Default-Material");
        copy->name += " (Instance)";
        shared_ = std::move(copy);
        own_ = true;
    }
    return *shared_;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Null does not count as owned, so material() builds a default instead of dereferencing null.
    own_ = shared_ != nullptr;
}

}  // namespace engine
