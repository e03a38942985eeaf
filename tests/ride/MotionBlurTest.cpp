// Per-object motion blur on a test camera scene: the hidden velocity camera, the materials swapped
// around its pass only, the three outputs, and the matrices for both device conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "platform/Platform.h"
#include "ride/camera/CameraInfo.h"
#include "ride/camera/MotionBlurEffect.h"
#include "ride/camera/ObjectBlur.h"
#include "support/Sim.h"

namespace {

// BlurScene registers and loads the scene under this one name, so both calls have to go on using
// the same constant.
constexpr const char* kScene = "MotionBlurCamera";
// This name is registered, looked up for the effect and then expected as the blit's material name
// in Full mode, so changing it in one place only breaks the others.
constexpr const char* kBlurShader = "Hidden/Object Motion Blur";

// A chase camera with the effect, a blurred bike and a crate that is not blurred.
void buildScene() {
    // The shaders are registered before anything else, because the lookup of kBlurShader below is
    // dereferenced without a check.
    engine::Shader::add("Hidden/Motion Vectors");
    engine::Shader::add(kBlurShader);
    auto camera = engine::Object::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    camera->addComponent<CameraInfo>();
    camera->addComponent<MotionBlurEffect>().shader = *engine::Shader::find(kBlurShader);
    // The height and x offset don't matter for the depth checks; z does. From -910 to the bike at
    // -900 is the 10 m that the matrix test expects for the earlier frame.
    camera->transform().setPosition({2.f, 3.f, -910.f});
    // The pointer is moved away here, so every component and position has to be set before this
    // line.
    engine::spawn(std::move(camera));

    // Both objects get the same kind of renderer and the same position. Only the ObjectBlur
    // differs, so a difference in the materials drawn in the pass comes from it, and the crate
    // serves as the control.
    for (const auto& [name, paint, blurred] : {std::tuple{"Bike", "Bike Paint", true}, std::tuple{"Crate", "Crate Paint", false}}) {
        auto o = engine::Object::create(name);
        o->addComponent<engine::Renderer>(std::make_shared<engine::Material>(paint));
        if (blurred) o->addComponent<ObjectBlur>();
        o->transform().setPosition({2.f, 0.5f, -900.f});
        engine::spawn(std::move(o));
    }
}

// Runs the scene for one test. The accessors look objects up by name on each call and dereference
// the result, so they work only while the loaded scene still holds those objects.
struct BlurScene {
    sim::Sim sim;
    explicit BlurScene(const std::string& device = "OpenGL ES 3.0") {
        // The device string is set before the load, so that it is already in place when the
        // scene's components start and choose their matrix convention.
        platform::headlessSystemInfo().setGraphicsDeviceVersion(device);
        engine::SceneManager::registerScene(kScene, buildScene);
        sim.load(kScene);
        // One frame runs before any test body, so the velocity camera exists and the static
        // CameraInfo matrices are filled. The matrix test uses this frame as its "previous" one.
        sim.frames(1);
    }
    engine::Object& camera() { return *sim.find("Main Camera"); }
    MotionBlurEffect& effect() { return *camera().getComponent<MotionBlurEffect>(); }
    engine::Object& bike() { return *sim.find("Bike"); }
    engine::Renderer& bikeRenderer() { return *bike().getComponent<engine::Renderer>(); }
    const engine::GraphicsSystem& graphics() { return engine::GraphicsSystem::get(); }
};

using Drawn = std::vector<std::pair<std::string, std::string>>;

TEST(MotionBlur, AHiddenCameraDrawsTheMotionWithTheStretchMaterialsOnlyDuringItsPass) {
    BlurScene scene;
    // buildScene adds no such child, so finding it shows that the effect made it at run time.
    engine::Object* child = scene.camera().findDeep("Velocity Camera (Auto-generated)");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform().parent(), &scene.camera().transform());
    EXPECT_FALSE(child->activeSelf());
    ASSERT_TRUE(scene.effect().m_velocityCamera.is(child->getComponent<engine::Camera>()));

    scene.sim.frames(1);
    // Two frames have run by now, the constructor's and this one, yet two entries are expected.
    // The list therefore covers the latest frame only.
    const auto& renders = scene.graphics().renders();
    ASSERT_EQ(renders.size(), 2u) << "the main camera, then the velocity pass; the hidden camera never draws by itself";
    EXPECT_EQ(renders[0].camera, "Main Camera");
    EXPECT_EQ(renders[0].target, "screen");
    // This refers into the frame's render list, so everything read through it comes before the
    // next call to frames().
    const engine::CameraRender& pass = renders[1];
    EXPECT_EQ(pass.camera, "Velocity Camera (Auto-generated)");
    EXPECT_EQ(pass.replacementShader, "Hidden/Motion Vectors [RenderType]");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest of the buffer's name is left open.
    EXPECT_EQ(pass.target.rfind("TempBuffer", 0), 0u);
    // The pairs are object and material in drawing order. The crate shows that a renderer without
    // ObjectBlur passes through the pass unswapped.
    EXPECT_EQ(pass.materials, (Drawn{{"Bike", "Hidden/Motion Vectors"}, {"Crate", "Crate Paint"}}));
    EXPECT_EQ(scene.graphics().temporariesInUse(), 0) << "the scratch image went back";

    EXPECT_EQ(scene.bikeRenderer().sharedMaterial()->name, "Bike Paint (Instance)") << "its own material again after the pass";
    const engine::Camera& velocity = *scene.effect().m_velocityCamera;
    EXPECT_EQ(velocity.targetTexture, nullptr);
    // Red and blue are 127/255, about 0.498, while green and alpha are exactly 0.5. The float
    // comparison is tight enough to tell them apart, so the two values are not interchangeable.
    EXPECT_FLOAT_EQ(velocity.backgroundColor.r, 127.f / 255.f);
    EXPECT_FLOAT_EQ(velocity.backgroundColor.g, 0.5f);
    EXPECT_FLOAT_EQ(velocity.backgroundColor.b, 127.f / 255.f);
    EXPECT_FLOAT_EQ(velocity.backgroundColor.a, 0.5f);
    EXPECT_EQ(velocity.transform().position(), scene.camera().transform().position()) << "it sees what the camera sees";

    // A disabled blur leaves the set: the bike is drawn with its own material in the pass.
    engine::Object& bike = scene.bike();
    // The pass itself still has to run with nothing to swap, since the check below reads the
    // second render.
    bike.getComponent<ObjectBlur>()->setEnabled(false);
    scene.sim.frames(1);
    EXPECT_EQ(scene.graphics().renders()[1].materials, (Drawn{{"Bike", "Bike Paint (Instance)"}, {"Crate", "Crate Paint"}}));
    // The object is switched off and on while its blur is disabled, and only then is the blur
    // enabled again. None of these steps may leave a second entry for the same bike.
    bike.setActive(false);
    bike.setActive(true);
    bike.getComponent<ObjectBlur>()->setEnabled(true);
    scene.sim.frames(1);
    EXPECT_EQ(MotionBlurEffect::BlurObjects().size(), 1u) << "registered once however often enabled";
}

TEST(MotionBlur, EachOutputDrawsItsImageToTheScreen) {
    // Expected result for one output mode: whether the blit starts from the motion image or the
    // camera's image, and which material it uses.
    struct Case {
        MotionBlurEffect::Output mode;
        bool fromMotion;
        std::string material;
    };
    const std::vector<Case> cases = {
        {MotionBlurEffect::Output::Full, false, kBlurShader},
        {MotionBlurEffect::Output::Velocity, true, ""},
        {MotionBlurEffect::Output::Original, false, ""},
    };
    for (const Case& c : cases) {
        // Each case gets a new scene, so no mode inherits images or material settings from the one
        // before. The mode is changed after the constructor's frame and takes effect in the next.
        BlurScene scene;
        scene.effect().mode = c.mode;
        scene.sim.frames(1);
        // The name is read from this frame's log because only its prefix is known beforehand.
        // Reading the second render in all three cases also requires the motion pass to run for
        // Original, whose blit does not use it.
        const std::string motion = scene.graphics().renders()[1].target;
        ASSERT_EQ(scene.graphics().blits().size(), 1u);
        const engine::Blit& blit = scene.graphics().blits()[0];
        EXPECT_EQ(blit.source, c.fromMotion ? motion : "Main Camera image") << static_cast<int>(c.mode);
        EXPECT_EQ(blit.destination, "screen");
        EXPECT_EQ(blit.material, c.material) << static_cast<int>(c.mode);
        // Full is the only mode that blits through the effect's material, so only there is the
        // texture bound to it worth checking.
        if (c.mode == MotionBlurEffect::Output::Full) {
            const engine::Texture* read = scene.effect().material().getTexture("_Velocity");
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->name, motion) << "the blur reads this frame's motion image";
            EXPECT_EQ(read->width, 1334);
        }
    }
}

// Compares element by element with an absolute tolerance of 0.001. glm indexes by column first, so
// a failure message gives the column and then the row.
void expectNear(const glm::mat4& a, const glm::mat4& b, const char* what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-3f) << what << " [" << c << "][" << r << "]";
}

// Where a point in front of the camera lands in clip space: its depth and height after the divide.
glm::vec2 depthAndHeight(const glm::mat4& projection, float distance, float up) {
    // The camera looks along negative z in view space, so a distance ahead enters with its sign
    // flipped.
    const glm::vec4 clip = projection * glm::vec4(0.f, up, -distance, 1.f);
    return {clip.z / clip.w, clip.y / clip.w};
}

TEST(MotionBlur, CameraAndObjectMatricesFollowTheFramesInTheDevicesConvention) {
    struct Case {
        const char* device;
        bool d3d;
    };
    // CameraInfo keeps its matrices in statics, so each device needs its own scene and frame to
    // overwrite what the previous case left there.
    for (const Case& c : {Case{"OpenGL ES 3.0", false}, Case{"Direct3D 11.0 [level 11.1]", true}}) {
        BlurScene scene(c.device);
        const engine::Camera& camera = *scene.camera().getComponent<engine::Camera>();
        EXPECT_EQ(scene.camera().getComponent<CameraInfo>()->m_d3d, c.d3d) << c.device;

        const float nearDepth = depthAndHeight(CameraInfo::ProjectionMatrix, camera.nearClipPlane, 0.f).x;
        EXPECT_NEAR(nearDepth, c.d3d ? 0.f : -1.f, 1e-4f) << c.device << ": clip depth starts at 0 on Direct3D";
        // The far plane lands at 1 in both conventions, so unlike the near plane it needs no
        // choice by device.
        EXPECT_NEAR(depthAndHeight(CameraInfo::ProjectionMatrix, camera.farClipPlane, 0.f).x, 1.f, 1e-3f) << c.device;
        const float up = depthAndHeight(CameraInfo::ProjectionMatrix, 10.f, 1.f).y;
        EXPECT_EQ(up < 0.f, c.d3d) << c.device << ": up is down in Direct3D's clip space";
        // Comparing absolute values shows that the device changes only the sign of the height and
        // not its scale.
        EXPECT_NEAR(std::abs(up), std::abs(depthAndHeight(camera.projectionMatrix(), 10.f, 1.f).y), 1e-5f);

        // These are copies on purpose. The statics are overwritten in the next frame, and
        // references would then compare the new matrices with themselves.
        const glm::mat4 view1 = CameraInfo::ViewMatrix;
        const glm::mat4 viewProj1 = CameraInfo::ViewProjectionMatrix;
        const glm::mat4 model1 = scene.bike().transform().localToWorld();
        expectNear(view1, camera.worldToCameraMatrix(), "view");
        expectNear(viewProj1, CameraInfo::ProjectionMatrix * view1, "view projection");

        // The bike rides on and the camera follows; one frame later the materials see both frames.
        scene.bike().transform().setPosition({2.5f, 0.5f, -880.f});
        // The bike advances 20 m and the camera 18 m, so the gap grows from 10 m to 12 m. Moving
        // both shows whether an old matrix was paired with a new one.
        scene.camera().transform().setPosition({2.f, 3.f, -892.f});
        scene.sim.frames(1);
        expectNear(CameraInfo::PrevViewMatrix, view1, "previous view");
        expectNear(CameraInfo::PrevViewProjMatrix, viewProj1, "previous view projection");
        expectNear(CameraInfo::ViewMatrix, camera.worldToCameraMatrix(), "view now");
        const glm::mat4 model2 = scene.bike().transform().localToWorld();
        const engine::Material& stretch = *scene.bike().getComponent<ObjectBlur>()->m_stretchMaterial;
        const glm::mat4 mv = CameraInfo::ViewMatrix * model2;
        expectNear(stretch.getMatrix("_mv"), mv, "_mv");
        // The previous view goes with the previous model. Using the current matrix for either
        // would drop the camera's or the bike's share of the movement.
        expectNear(stretch.getMatrix("_mvPrev"), view1 * model1, "_mvPrev");
        // The inverse transpose is the usual matrix for carrying normals through a transform.
        expectNear(stretch.getMatrix("_mvInvTrans"), glm::inverse(glm::transpose(mv)), "_mvInvTrans");
        // This one includes the projection, so its values differ between the two devices, while
        // _mvPrev stops at view space and does not.
        expectNear(stretch.getMatrix("_mvpPrev"), viewProj1 * model1, "_mvpPrev");
        // The bike's centre as the camera saw it then and sees it now: 10 m ahead, now 12 m.
        const glm::vec4 then = stretch.getMatrix("_mvPrev") * glm::vec4(0.f, 0.f, 0.f, 1.f);
        const glm::vec4 now = stretch.getMatrix("_mv") * glm::vec4(0.f, 0.f, 0.f, 1.f);
        // -900 minus -910 gives 10 and -880 minus -892 gives 12, both negative because ahead is
        // negative z. View space comes before the projection, so both devices expect the same
        // numbers.
        EXPECT_NEAR(then.z, -10.f, 1e-3f) << c.device;
        EXPECT_NEAR(now.z, -12.f, 1e-3f) << c.device;
    }
}

}  // namespace
