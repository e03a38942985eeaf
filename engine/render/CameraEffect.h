#pragma once
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// An image effect on a camera's object. After the camera has rendered, each frame while both
// are enabled, it turns the camera's image (`source`) into `destination`; effects on one
// camera run in component order, each one's destination the next one's source.
class CameraEffect : public Component {
public:
    // The default passes the image through unchanged.
    virtual void onRenderImage(RenderTexture& source, RenderTexture& destination);
};

}  // namespace engine
