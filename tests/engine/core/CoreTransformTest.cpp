// Transform edge cases the game meets: looking straight up or down.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/Sim.h"

using engine::Object;

namespace {

TEST(CoreTransform, LookAtAlongTheUpAxisStillFacesTheTarget) {
    sim::Sim sim;
    Object& eye = engine::spawn(Object::create("Eye"));
    eye.transform().setPosition({1, 2, 3});
    // Seen from (1, 2, 3) the first two targets are straight up and straight down, where a cross
    // product with the up axis is zero. The third is an ordinary look along +x.
    for (const glm::vec3 target : {glm::vec3(1, 12, 3), glm::vec3(1, -8, 3), glm::vec3(5, 2, 3)}) {
        eye.transform().lookAt(target);
        const glm::vec3 forward = eye.transform().forward();
        const glm::vec3 want = glm::normalize(target - glm::vec3(1, 2, 3));
        EXPECT_TRUE(glm::all(glm::epsilonEqual(forward, want, 1e-4f)))
            << forward.x << " " << forward.y << " " << forward.z;
        // A rotation built from a collapsed basis would lose its unit length or turn into NaN.
        EXPECT_NEAR(glm::length(eye.transform().rotation()), 1.f, 1e-4f);
    }
}

}  // namespace
