#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ShaderEffect.h"

namespace engine {
class Camera;
}
class ObjectBlur;

// Per-object motion blur on a camera: after the camera has drawn, the blurred objects are drawn
// again by a hidden velocity camera with their motion-vector materials into a scratch image, and
// the camera's image goes through the blur material, which reads that image as "_Velocity".
class MotionBlurEffect : public engine::ShaderEffect {
public:
    enum class Output { Full = 0, Velocity = 1, Original = 2 };

    static inline const char* const kVelocityCameraName = "Velocity Camera (Auto-generated)";

    // The blurred objects of the whole run; made on first use.
    static std::vector<engine::Ref<ObjectBlur>>& BlurObjects();
    static void RegisterObject(ObjectBlur& object);
    static void DeregisterObject(ObjectBlur& object);

    Output mode = Output::Full;
    engine::Ref<engine::Camera> m_velocityCamera;

    void onRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

private:
    void onCreate() override;
};
