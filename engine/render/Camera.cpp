/*
 * Converts between world space and screen pixels for a camera, and passes render requests to the
 * graphics system, which also holds the list of cameras. The point and ray conversions work in the
 * object's own frame, looking along +z, while the two matrices use the -z convention. Both take
 * their proportions from the same pixel size and vertical field of view, so they agree on what is
 * visible.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Graphics.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace engine {

void Camera::onCreate() { GraphicsSystem::get().add(*this); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : static_cast<int>(Screen::width()); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : static_cast<int>(Screen::height()); }

float Camera::aspect() const {
    const int h = pixelHeight();
    // A target with no height yields 1, which avoids a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The pose without scale, then z flipped: camera space looks down -z.
    const glm::mat4 pose = glm::translate(glm::mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    // The inverse is applied first and the flip second, so a point 5 units ahead ends at z = -5.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::screenPointToRay(const glm::vec2& screenPoint) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    // Pixels map to -1..1 across the target: x = 600 of 800 gives 0.5. An empty target counts as
    // its middle.
    const glm::vec2 ndc{w > 0.f ? 2.f * screenPoint.x / w - 1.f : 0.f, h > 0.f ? 2.f * screenPoint.y / h - 1.f : 0.f};
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // In the camera's own frame it looks along +z.
    const glm::vec3 local{ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.f};
    const glm::vec3 through = transform().rotation() * local;
    Ray ray;
    ray.direction = glm::normalize(through);
    // `through` is used before normalizing: its forward part is 1, so scaling by the near distance
    // lands on the near plane itself, not on a sphere around the camera.
    ray.origin = transform().position() + through * nearClipPlane;
    return ray;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // On the camera's own plane a point has no place on the screen; it shows at the middle.
    const float spreadY = local.z != 0.f ? local.z * tanHalf : 0.f;
    // The spread is half the visible size at that depth. It is negative behind the camera, so such
    // points come out mirrored; callers can tell them by the negative z.
    const float spreadX = spreadY * aspect();
    const glm::vec2 ndc{spreadX != 0.f ? local.x / spreadX : 0.f, spreadY != 0.f ? local.y / spreadY : 0.f};
    return {(ndc.x + 1.f) * 0.5f * static_cast<float>(pixelWidth()), (ndc.y + 1.f) * 0.5f * static_cast<float>(pixelHeight()),
            local.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screenPoint) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const glm::vec2 ndc{w > 0.f ? 2.f * screenPoint.x / w - 1.f : 0.f, h > 0.f ? 2.f * screenPoint.y / h - 1.f : 0.f};
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float depth = screenPoint.z;
    // Undoes worldToScreenPoint() for nonzero depth. At depth 0 every pixel gives the camera's
    // position.
    const glm::vec3 local{ndc.x * tanHalf * aspect() * depth, ndc.y * tanHalf * depth, depth};
    return transform().position() + transform().rotation() * local;
}

void Camera::copyFrom(const Camera& other) {
    depth = other.depth;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    backgroundColor = other.backgroundColor;
    // The pointer is shared, so both cameras then draw into the same texture.
    targetTexture = other.targetTexture;
    transform().setPosition(other.transform().position());
    transform().setRotation(other.transform().rotation());
    // The layer belongs to the object, so this affects everything that reads that object's layer,
    // not just the camera.
    object().setLayer(other.object().layer());
}

void Camera::render() { GraphicsSystem::get().recordRender(*this, {}); }

void Camera::renderWithShader(const Shader& shader, const std::string& replacementTag) {
    // The tag is added in brackets: shader "Glow" with tag "Mode" is recorded as "Glow [Mode]".
    GraphicsSystem::get().recordRender(*this, shader.name + (replacementTag.empty() ? "" : " [" + replacementTag + "]"));
}

Camera* Camera::main() {
    for (Camera* camera : GraphicsSystem::get().cameras())
        if (camera->object().compareTag("MainCamera")) return camera;
    // Callers must expect null when no listed camera carries the tag.
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return GraphicsSystem::get().cameras(); }

}  // namespace engine
