// A finger on the screen reaches the 3D object under it through the main camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MousePress.h"
#include "engine/ui/Screen.h"
#include "support/Sim.h"

namespace engine {
namespace {

// Writes "down NAME" and "up NAME" for each press and release on its object.
class PressRecorder : public Component, public MousePressHandler {
public:
    // Points at the fixture's list and must be set before the first press, since both handlers
    // write through it unchecked.
    std::vector<std::string>* journal = nullptr;
    void onMouseDown() override { journal->push_back("down " + object().name()); }
    void onMouseUp() override { journal->push_back("up " + object().name()); }
};

class Presses : public ::testing::Test {
protected:
    // The camera looks down from a height of 10. The boxes are 2 wide and centred at x = -4 and 4,
    // so they cover -5 to -3 and 3 to 5 and leave the ground at x = 0 free.
    void SetUp() override {
        Camera& camera = sim::spawnWith<Camera>("Main Camera", "MainCamera");
        camera.transform().setPosition({0.f, 10.f, 0.f});
        camera.transform().setEulerAngles({90.f, 0.f, 0.f});  // looking straight down
        box("Left", {-4.f, 0.f, 0.f});
        box("Right", {4.f, 0.f, 0.f});
    }
    void box(const std::string& name, glm::vec3 at) {
        auto object = Object::create(name);
        object->transform().setPosition(at);
        object->addComponent<BoxCollider>().setSize({2.f, 2.f, 2.f});
        object->addComponent<PressRecorder>().journal = &journal;
        spawn(std::move(object));
    }
    // Where a point of the ground shows on the screen, by the camera's matrices.
    static glm::vec2 onScreen(float x, float z = 0.f) {
        // Needs the camera from SetUp to be enabled and still tagged as the main one, as the
        // result is used unchecked.
        const Camera& camera = *Camera::main();
        const glm::vec4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(x, 0.f, z, 1.f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x + 1.f) / 2.f * Screen::width(), (ndc.y + 1.f) / 2.f * Screen::height()};
    }
    // Runs a frame so that the press is delivered before a test reads the journal. It uses the
    // same finger, 0, that lift() releases.
    void touch(glm::vec2 at) {
        Input::touchBegin(0, at);
        sim.frames(1);
    }
    void lift() {
        Input::touchEnd(0);
        sim.frames(1);
    }
    // Built together with the fixture, so the simulation is there before SetUp spawns anything.
    sim::Sim sim;
    std::vector<std::string> journal;
};

TEST_F(Presses, TheRayThroughAScreenPointStartsOnTheNearPlaneAndPointsAtWhatShowsThere) {
    const Camera& camera = *Camera::main();
    const Ray centre = camera.screenPointToRay({Screen::width() / 2.f, Screen::height() / 2.f});
    EXPECT_NEAR(centre.direction.y, -1.f, 1e-5);
    EXPECT_NEAR(centre.origin.y, 10.f - camera.nearClipPlane, 1e-4);
    for (const glm::vec2 point : {glm::vec2(4.f, 0.f), glm::vec2(-3.f, 2.5f), glm::vec2(1.f, -4.f)}) {
        const Ray ray = camera.screenPointToRay(onScreen(point.x, point.y));
        // Solves origin.y + t × direction.y = 0 for t. With an origin at 9.7 and a direction.y of
        // -0.97, t is 10. The rays point downward, so the divisor is positive.
        const glm::vec3 ground = ray.getPoint(ray.origin.y / -ray.direction.y);
        EXPECT_NEAR(ground.x, point.x, 1e-3);
        // The second component of these points is a z on the ground, not a height.
        EXPECT_NEAR(ground.z, point.y, 1e-3);
    }
}

TEST_F(Presses, APressGoesToTheObjectUnderTheFingerAndItsReleaseToThatObjectWhereverItLifts) {
    touch(onScreen(4.f));
    EXPECT_EQ(journal, std::vector<std::string>{"down Right"});
    // The finger slides onto the left box before it lifts, yet the release has to reach the right
    // box, which took the press.
    Input::touchMove(0, onScreen(-4.f));
    sim.frames(1);
    lift();
    EXPECT_EQ(journal, (std::vector<std::string>{"down Right", "up Right"}));

    touch(onScreen(0.f));  // between the boxes: nothing is pressed
    lift();
    EXPECT_EQ(journal.size(), 2u);

    // Only the handler is switched off. The box keeps its collider, so the finger is still over
    // the object.
    find("Left")->getComponent<PressRecorder>()->setEnabled(false);
    touch(onScreen(-4.f));
    lift();
    EXPECT_EQ(journal.size(), 2u) << "a switched-off handler hears nothing";
}

}  // namespace
}  // namespace engine
