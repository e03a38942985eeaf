#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// An image a camera renders into or an effect draws into: a named stand-in with a size.
struct RenderTexture : Texture {
    int depth = 0;  // bits of depth buffer

    RenderTexture() = default;
    RenderTexture(std::string name, int width, int height, int depth = 0)
        : Texture{std::move(name), width, height}, depth(depth) {}

    // A scratch image for this frame's effects; hand it back with releaseTemporary.
    static std::shared_ptr<RenderTexture> getTemporary(int width, int height, int depth = 0);
    static void releaseTemporary(const std::shared_ptr<RenderTexture>& texture);
};

}  // namespace engine
