/*
 * Gives image effects a default that blits source to destination.
 */
#include "engine/render/CameraEffect.h"

#include "engine/render/Graphics.h"

namespace engine {

void CameraEffect::onRenderImage(RenderTexture& source, RenderTexture& destination) {
    Graphics::blit(source, destination);
}

}  // namespace engine
