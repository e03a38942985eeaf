/*
 * Publishes a camera's view and projection matrices, for the current frame and the one before, in
 * static fields that ObjectBlur reads to work out motion. Each frame the current set is first
 * moved to the previous set, then a new one is computed from the camera on the same object.
 * Without a camera the current matrices keep their last values.
 */
#include "ride/camera/CameraInfo.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "platform/Platform.h"

namespace {
void resetMatrices() {
    CameraInfo::ViewMatrix = CameraInfo::ProjectionMatrix = CameraInfo::ViewProjectionMatrix = glm::mat4(1.f);
    CameraInfo::PrevViewMatrix = CameraInfo::PrevProjectionMatrix = CameraInfo::PrevViewProjMatrix = glm::mat4(1.f);
}
const engine::StaticReset resetCameraInfo{resetMatrices};
}  // namespace

void CameraInfo::onCreate() {
    m_d3d = platform::systemInfo().graphicsDeviceVersion().find("Direct3D") != std::string::npos;
    resetMatrices();
    computeMatrices();
}

void CameraInfo::onFrame() {
    // The copy must come before computeMatrices; otherwise both sets would be equal and no camera
    // motion would show.
    PrevViewMatrix = ViewMatrix;
    PrevProjectionMatrix = ProjectionMatrix;
    PrevViewProjMatrix = ViewProjectionMatrix;
    computeMatrices();
}

void CameraInfo::computeMatrices() {
    const auto* camera = getComponent<engine::Camera>();
    if (!camera) return;
    ViewMatrix = camera->worldToCameraMatrix();
    glm::mat4 projection = camera->projectionMatrix();
    if (m_d3d) {
        // glm indexes [column][row]: flip row 1, and row 2 becomes the mean of rows 2 and 3.
        for (int column = 0; column < 4; ++column) {
            projection[column][1] = -projection[column][1];
            // Maps depth from -1..1 to 0..1: with w 1, a z of -1 gives 0 and a z of 1 gives 1.
            projection[column][2] = (projection[column][2] + projection[column][3]) * 0.5f;
        }
    }
    ProjectionMatrix = projection;
    ViewProjectionMatrix = ProjectionMatrix * ViewMatrix;
}
