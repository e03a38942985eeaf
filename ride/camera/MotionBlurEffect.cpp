/*
 * Keeps the run's list of blurred objects and, when the camera's image is ready, draws their
 * motion with a second camera. ObjectBlur components add and remove themselves in the list. For
 * each image they switch to their motion materials, the velocity camera draws, and they switch
 * back before the result is blended or shown.
 */
#include "ride/camera/MotionBlurEffect.h"

#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "ride/camera/MotionVectorMaterialFactory.h"
#include "ride/camera/ObjectBlur.h"

namespace {
std::optional<std::vector<engine::Ref<ObjectBlur>>> m_blurObjects;
const engine::StaticReset resetBlurObjects{[] { m_blurObjects.reset(); }};

// Where nothing moves: the middle of both motion axes.
const engine::Color kZeroMotion{127.f / 255.f, 0.5f, 127.f / 255.f, 0.5f};

// A pass over the objects works on a copy, so a callback that changes the set cannot break it.
template <class F>
void forEachObject(F&& f) {
    const std::vector<engine::Ref<ObjectBlur>> objects = MotionBlurEffect::BlurObjects();
    for (const auto& object : objects)
        if (ObjectBlur* blur = object.get()) f(*blur);
}
}  // namespace

std::vector<engine::Ref<ObjectBlur>>& MotionBlurEffect::BlurObjects() {
    if (!m_blurObjects) m_blurObjects.emplace();
    return *m_blurObjects;
}

void MotionBlurEffect::RegisterObject(ObjectBlur& object) {
    auto& objects = BlurObjects();
    // References to destroyed objects are dropped here, so the list does not grow with dead
    // entries.
    std::erase_if(objects, [](const engine::Ref<ObjectBlur>& known) { return !known; });
    for (const auto& known : objects)
        if (known.is(&object)) return;
    objects.emplace_back(&object);
}

void MotionBlurEffect::DeregisterObject(ObjectBlur& object) {
    std::erase_if(BlurObjects(), [&](const engine::Ref<ObjectBlur>& known) { return !known || known.is(&object); });
}

void MotionBlurEffect::onCreate() {
    auto child = engine::Object::create(kVelocityCameraName);
    m_velocityCamera = &child->addComponent<engine::Camera>();
    // Inactive, so the camera does not draw by itself; it is used only through renderWithShader.
    child->setActive(false);
    engine::spawn(std::move(child), &transform());
}

void MotionBlurEffect::onRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Camera* camera = getComponent<engine::Camera>();
    engine::Camera* velocity = m_velocityCamera.get();
    if (!camera || !velocity) {
        // Without both cameras the image is passed on unchanged, so the screen still gets a
        // picture.
        engine::Graphics::blit(source, destination);
        return;
    }
    forEachObject([](ObjectBlur& blur) { blur.PreMotionRender(); });
    const auto motion = engine::RenderTexture::getTemporary(source.width, source.height, 24);
    // Copied anew for each image to follow changes of the main camera. The background and target
    // are set afterwards because the copy could overwrite them.
    velocity->copyFrom(*camera);
    velocity->backgroundColor = kZeroMotion;
    velocity->targetTexture = motion;
    if (const auto& shader = MotionVectorMaterialFactory::MotionVectorShader()) velocity->renderWithShader(*shader, "RenderType");
    velocity->targetTexture.reset();
    // Must follow the velocity pass, or the objects would keep their motion materials in the next
    // normal drawing.
    forEachObject([](ObjectBlur& blur) { blur.PostMotionRender(); });

    // The motion image is drawn in every mode; the mode only decides what reaches the destination.
    switch (mode) {
        case Output::Full:
            material().setTexture("_Velocity", *motion);
            engine::Graphics::blit(source, destination, &material());
            break;
        case Output::Velocity: engine::Graphics::blit(*motion, destination); break;
        case Output::Original: engine::Graphics::blit(source, destination); break;
    }
    // Given back only after the blits above, which may still read it.
    engine::RenderTexture::releaseTemporary(motion);
}
