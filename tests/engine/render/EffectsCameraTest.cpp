/*
 * Checks which camera counts as the main one, what its matrices are, in which order cameras render
 * and how image effects chain behind them. The tests build a small scene, advance a frame through
 * the Sim and then read the renders and blits that GraphicsSystem logged for the latest frame. Two
 * effects defined here take part in that chain: one notes the images it is handed, the other
 * renders a second camera into a temporary image and blends through a material.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "engine/ui/Screen.h"
#include "support/Sim.h"

namespace engine {
namespace {

using sim::spawnWith;

// ---------------------------------------------------------------- cameras

TEST(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    sim::Sim sim;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& sweep = spawnWith<Camera>("AnimationCamera");
    Camera& hidden = spawnWith<Camera>("Old Camera", "MainCamera");
    Camera& chase = spawnWith<Camera>("Main Camera", "MainCamera");
    // Both tagged cameras are enabled, so the one spawned earlier wins. Switching off its object
    // or the camera component itself takes a camera out of the choice.
    EXPECT_EQ(Camera::main(), &hidden);
    hidden.object().setActive(false);
    EXPECT_EQ(Camera::main(), &chase);
    chase.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never the main one";
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&sweep});
    chase.setEnabled(true);
    EXPECT_EQ(Camera::main(), &chase);
}

TEST(CameraTest, MatricesLookAlongTheObjectsForwardAxis) {
    sim::Sim sim;
    Camera& camera = spawnWith<Camera>("Main Camera", "MainCamera");
    camera.transform().setPosition({2.f, 1.f, -900.f});
    camera.transform().setEulerAngles({0.f, 90.f, 0.f});  // facing +x
    // The point lies 7 - 2 = 5 units ahead. View space looks down -z, so z becomes -5, and the
    // perspective projection puts the negated z, 5, into w.
    const glm::vec4 ahead = camera.worldToCameraMatrix() * glm::vec4(7.f, 1.f, -900.f, 1.f);
    EXPECT_NEAR(ahead.x, 0.f, 1e-4);
    EXPECT_NEAR(ahead.z, -5.f, 1e-4);
    const glm::vec4 clip = camera.projectionMatrix() * ahead;
    EXPECT_NEAR(clip.w, 5.f, 1e-4);

    EXPECT_FLOAT_EQ(camera.aspect(), Screen::width() / Screen::height()) << "draws to the screen";
    // With a target texture, the size comes from the texture instead of the screen: 64 / 32 gives
    // an aspect of 2.
    camera.targetTexture = std::make_shared<RenderTexture>("shot", 64, 32, 24);
    EXPECT_EQ(camera.pixelWidth(), 64);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.f);
    camera.targetTexture.reset();

    Camera& copy = spawnWith<Camera>("Velocity Camera");
    camera.fieldOfView = 40.f;
    camera.object().setLayer(3);
    copy.copyFrom(camera);
    EXPECT_FLOAT_EQ(copy.fieldOfView, 40.f);
    EXPECT_EQ(copy.object().layer(), 3);
    // The copy was spawned without a pose of its own, so equal matrices show that copyFrom takes
    // over position and rotation as well as the lens values.
    EXPECT_EQ(copy.worldToCameraMatrix(), camera.worldToCameraMatrix());
}

// Records what it was given, then draws through a material, as an image effect would.
class ProbeEffect : public CameraEffect {
public:
    // Names rather than images, so a test can still check them after the frame, when scratch
    // images have gone back.
    std::vector<std::pair<std::string, std::string>> calls;
    // An effect has to fill the destination itself; the plain blit passes the image on unchanged
    // to whatever comes next.
    void onRenderImage(RenderTexture& source, RenderTexture& destination) override {
        calls.emplace_back(source.name, destination.name);
        Graphics::blit(source, destination);
    }
};

// Works the way a motion-blur effect does: a velocity pass into a scratch image, then a blit.
class VelocityEffect : public CameraEffect {
public:
    // Borrowed, and used without a check, so it must be set before the first frame that runs this
    // effect.
    Camera* velocityCamera = nullptr;
    Material blur{"blur"};
    void onRenderImage(RenderTexture& source, RenderTexture& destination) override {
        auto velocity = RenderTexture::getTemporary(source.width, source.height, 24);
        // Copied anew on each call, so the second camera follows the first as it moves. If this
        // object has no camera, the second one is copied onto itself.
        velocityCamera->copyFrom(getComponent<Camera>() ? *getComponent<Camera>() : *velocityCamera);
        velocityCamera->targetTexture = velocity;
        velocityCamera->renderWithShader(*Shader::find("Hidden/Motion Vectors"), "RenderType");
        // Lets go of the scratch image, so that later renders of this camera do not draw into an
        // image that has been given back.
        velocityCamera->targetTexture.reset();
        blur.setTexture("_Velocity", *velocity);
        Graphics::blit(source, destination, &blur);
        // Comes after the blit, because the blur material reads the velocity image during it.
        RenderTexture::releaseTemporary(velocity);
    }
};

TEST(CameraTest, EnabledCamerasRenderEveryFrameLowestDepthFirst) {
    sim::Sim sim;
    Camera& hud = spawnWith<Camera>("UICamera");
    // Spawned first but given the greater depth, so the order checked below can only come from
    // depth and not from spawning.
    hud.depth = 1.f;
    Camera& main = spawnWith<Camera>("Main Camera", "MainCamera");
    sim.frames(1);
    auto& graphics = GraphicsSystem::get();
    ASSERT_EQ(graphics.renders().size(), 2u);
    EXPECT_EQ(graphics.renders()[0].camera, "Main Camera");
    EXPECT_EQ(graphics.renders()[1].camera, "UICamera");
    main.setEnabled(false);
    sim.frames(1);
    EXPECT_EQ(graphics.rendersOf("Main Camera"), 0);
}

TEST(CameraTest, ImageEffectsRunAfterTheCameraEachFrameWhileEnabled) {
    sim::Sim sim;
    Shader::add("Hidden/Motion Vectors");
    auto object = Object::create("Main Camera");
    object->setTag("MainCamera");
    auto& camera = object->addComponent<Camera>();
    auto& probe = object->addComponent<ProbeEffect>();
    auto& velocity = object->addComponent<VelocityEffect>();
    Object& cameraObject = spawn(std::move(object));
    auto child = Object::create("Velocity Camera (Auto-generated)");
    velocity.velocityCamera = &child->addComponent<Camera>();
    // Inactive, so this camera gets no render of its own in a frame and draws only when the effect
    // calls renderWithShader.
    child->setActive(false);
    spawn(std::move(child), &cameraObject.transform());

    sim.frames(1);
    auto& graphics = GraphicsSystem::get();
    ASSERT_EQ(probe.calls.size(), 1u);
    EXPECT_EQ(probe.calls[0].first, "Main Camera image");
    const std::string between = probe.calls[0].second;
    EXPECT_NE(between, "screen") << "the first of two effects draws into a scratch image";
    // One blit per effect: the first goes from the camera image to the scratch image, the second
    // from there to the screen through the blur material.
    ASSERT_EQ(graphics.blits().size(), 2u);
    EXPECT_EQ(graphics.blits()[1].source, between);
    EXPECT_EQ(graphics.blits()[1].destination, "screen");
    EXPECT_EQ(graphics.blits()[1].material, "blur");
    ASSERT_EQ(graphics.renders().size(), 2u);
    EXPECT_EQ(graphics.renders()[1].replacementShader, "Hidden/Motion Vectors [RenderType]");
    // rfind from position 0 can match only at the very start, which makes this a test for a
    // prefix.
    EXPECT_EQ(graphics.renders()[1].target.rfind("TempBuffer", 0), 0u);
    EXPECT_EQ(graphics.temporariesInUse(), 0) << "every scratch image went back";

    probe.setEnabled(false);
    sim.frames(1);
    EXPECT_EQ(probe.calls.size(), 1u);
    // With the first effect off, the remaining one reads the camera image directly, and no scratch
    // image is needed between them.
    ASSERT_EQ(graphics.blits().size(), 1u);
    EXPECT_EQ(graphics.blits()[0].source, "Main Camera image");

    camera.setEnabled(false);
    sim.frames(1);
    // The velocity effect is still enabled, yet it does not run, since its camera rendered
    // nothing.
    EXPECT_TRUE(graphics.blits().empty());
    EXPECT_EQ(Shader::find("Hidden/No Such Shader"), std::nullopt);
}

}  // namespace
}  // namespace engine
