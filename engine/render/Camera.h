#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Color.h"

namespace engine {

// A view into the scene. Every frame, after the late-frame hooks, each enabled camera renders
// (lowest depth first) and then runs the image effects on its object. The camera looks along
// its object's forward (+z) axis; its camera space and projection follow the usual graphics
// convention (looking down -z, depth -1..1).
class Camera : public Component {
public:
    float depth = 0.f;
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.f};
    std::shared_ptr<RenderTexture> targetTexture;  // empty: the screen

    // The size of what it draws into: its target texture, else the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    // The ray from the near plane through a point of the screen (pixels from the lower-left corner).
    Ray screenPointToRay(const glm::vec2& screenPoint) const;
    // Where a world point shows: x and y in screen pixels from the lower-left corner, z its
    // distance in front of the camera along its forward axis (negative behind it).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The world point that shows at screen pixels (x, y), z units in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screenPoint) const;

    // Takes the other camera's settings, pose and layer.
    void copyFrom(const Camera& other);
    // Renders once now (into the target texture when set), recorded by the graphics system.
    void render();
    // Renders once now with every object drawn by `shader` (matched on `replacementTag`).
    void renderWithShader(const Shader& shader, const std::string& replacementTag);

    // The first enabled camera, in creation order, on an active object tagged "MainCamera".
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

private:
    void onCreate() override;
};

}  // namespace engine
