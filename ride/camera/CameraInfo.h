#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

// The matrices of its camera for this frame and the last one, for the motion-vector materials of
// the blurred objects. One camera carries it.
class CameraInfo : public engine::Component {
public:
    static inline glm::mat4 ViewMatrix{1.f};
    static inline glm::mat4 ProjectionMatrix{1.f};
    static inline glm::mat4 ViewProjectionMatrix{1.f};
    static inline glm::mat4 PrevViewMatrix{1.f};
    static inline glm::mat4 PrevProjectionMatrix{1.f};
    static inline glm::mat4 PrevViewProjMatrix{1.f};

    // The device draws with Direct3D's conventions: clip space upside down, depth 0..1.
    bool m_d3d = false;

private:
    void onCreate() override;
    void onFrame() override;
    void computeMatrices();
};
