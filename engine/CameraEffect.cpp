/*
 * Blits the source image straight into the destination, adding nothing of its own.
 */
#include "engine/CameraEffect.h"

#include "engine/Graphics.h"

namespace engine {

void CameraEffect::onRenderImage(RenderTexture& source, RenderTexture& destination) {
    Graphics::blit(source, destination);
}

}  // namespace engine
