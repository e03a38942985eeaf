// A camera maps world points to screen points and back, as its projection draws them.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "support/Sim.h"

namespace engine {
namespace {

// Works out the expected pixel from the matrices alone, without the camera's own point functions.
// Dividing by w gives coordinates from -1 to 1 for what is in view, which are then stretched to
// the screen: an x of 0.5 on a width of 1000 gives 1.5 / 2 × 1000 = 750. The point must not have w
// = 0.
glm::vec2 projected(const Camera& camera, glm::vec3 world) {
    const glm::vec4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(world, 1.f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.f) / 2.f * Screen::width(), (ndc.y + 1.f) / 2.f * Screen::height()};
}

TEST(CameraPoints, WorldPointsShowWhereTheProjectionDrawsThemAndComeBackAtTheirDepth) {
    sim::Sim sim;
    Camera& camera = sim::spawnWith<Camera>("Main Camera", "MainCamera");
    camera.transform().setPosition({2.f, 5.f, -10.f});
    camera.transform().setEulerAngles({20.f, 30.f, 0.f});
    for (const glm::vec3 world : {glm::vec3(2.f, 5.f, 0.f), glm::vec3(-3.f, 1.f, 4.f), glm::vec3(8.f, 2.f, 6.f)}) {
        const glm::vec3 screen = camera.worldToScreenPoint(world);
        const glm::vec2 drawn = projected(camera, world);
        EXPECT_NEAR(screen.x, drawn.x, 0.01f);
        EXPECT_NEAR(screen.y, drawn.y, 0.01f);
        // Undoing the position and rotation leaves z as the depth along the view axis, which for
        // points off the axis is less than their distance from the camera.
        const glm::vec3 local = glm::inverse(camera.transform().rotation()) * (world - camera.transform().position());
        EXPECT_NEAR(screen.z, local.z, 1e-4f) << "depth along the camera's forward axis";
        const glm::vec3 back = camera.screenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3f);
        // The ray through that screen point passes through the world point.
        const Ray ray = camera.screenPointToRay(glm::vec2(screen));
        const glm::vec3 along = world - ray.origin;
        // Both vectors have unit length, so the length of their cross product is the sine of the
        // angle between them.
        EXPECT_NEAR(glm::length(glm::cross(glm::normalize(along), ray.direction)), 0.f, 1e-4f);
    }
    EXPECT_LT(camera.worldToScreenPoint(camera.transform().position() - camera.transform().forward()).z, 0.f)
        << "behind the camera";
    // The third component is a depth, so the screen centre at 7 must land 7 units straight ahead.
    const glm::vec3 middle = camera.screenToWorldPoint({Screen::width() / 2.f, Screen::height() / 2.f, 7.f});
    EXPECT_NEAR(glm::distance(middle, camera.transform().position() + camera.transform().forward() * 7.f), 0.f, 1e-4f);
}

}  // namespace
}  // namespace engine
