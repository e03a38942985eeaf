/*
 * Keeps a written record of a frame's drawing instead of drawing pixels. frameBegin() empties the
 * lists of renders and blits; afterLateFrame() then takes the enabled cameras by depth, records a
 * render for each and passes it through its image effects. The effects form a chain in which the
 * output of one is the input of the next, joined by scratch images from
 * RenderTexture::getTemporary(). The system's lists are shared state: blit() and the scratch image
 * functions reach them through GraphicsSystem::get(), so they need a current App.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

void Graphics::blit(const Texture& source, RenderTexture& destination, const Material* material) {
    // Names are copied, so the record outlives the textures and the material. A null material is
    // stored as an empty name.
    GraphicsSystem::get().blits_.push_back(Blit{source.name, destination.name, material ? material->name : std::string()});
}

std::shared_ptr<RenderTexture> RenderTexture::getTemporary(int width, int height, int depth) {
    GraphicsSystem& g = GraphicsSystem::get();
    // The counter is not reset by frameBegin(), so names keep rising from "TempBuffer 1" across
    // frames.
    auto texture = std::make_shared<RenderTexture>("TempBuffer " + std::to_string(++g.temporaryNames_), width, height, depth);
    // The list holds a bare address and does not keep the image alive. The caller must hand the
    // image back before dropping its last pointer, or temporariesInUse() goes on counting it.
    g.outstanding_.push_back(texture.get());
    return texture;
}

void RenderTexture::releaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& out = GraphicsSystem::get().outstanding_;
    // A null pointer or a second release of the same image is not found here, so it ends in the
    // warning and leaves the count as it was.
    auto it = std::find(out.begin(), out.end(), texture.get());
    if (it == out.end()) {
        Log::warning("releaseTemporary: \"" + (texture ? texture->name : std::string("nothing")) + "\" is not a temporary in use");
        return;
    }
    out.erase(it);
}

GraphicsSystem& GraphicsSystem::get() { return App::current().system<GraphicsSystem>(); }

void GraphicsSystem::add(Camera& camera) {
    // A camera that is already known is not added again, which would make it render twice in a
    // frame.
    for (const auto& known : cameras_)
        if (known.is(&camera)) return;
    cameras_.emplace_back(camera);
}

std::vector<Camera*> GraphicsSystem::cameras() const {
    std::vector<Camera*> out;
    for (const auto& ref : cameras_)
        if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int GraphicsSystem::rendersOf(std::string_view camera) const {
    // Matches by name, so cameras that share a name are counted together, and recorded replacement
    // passes count too.
    return static_cast<int>(std::count_if(renders_.begin(), renders_.end(), [&](const CameraRender& r) { return r.camera == camera; }));
}

void GraphicsSystem::recordRender(const Camera& camera, std::string replacementShader) {
    CameraRender render{camera.name(), camera.targetTexture ? camera.targetTexture->name : "screen",
                        std::move(replacementShader), {}};
    // Tests the member because the parameter has been moved from. For a plain render the materials
    // list stays empty.
    if (!render.replacementShader.empty())
        for (const Renderer* renderer : findObjectsOfType<Renderer>())
            if (renderer->isVisible())
                render.materials.emplace_back(renderer->name(),
                                              renderer->sharedMaterial() ? renderer->sharedMaterial()->name : std::string());
    renders_.push_back(std::move(render));
}

void GraphicsSystem::frameBegin() {
    renders_.clear();
    blits_.clear();
    // Drops the entries whose camera is gone, so the list does not grow as cameras come and go.
    std::erase_if(cameras_, [](const Ref<Camera>& ref) { return !ref; });
}

void GraphicsSystem::afterLateFrame() {
    std::vector<Camera*> order = cameras();
    // Lower depth renders first, and the stable sort keeps cameras of equal depth in the order
    // they were added: depths 1, 0, 1 run as second, first, third.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : order) {
        if (!camera->isActiveAndEnabled()) continue;  // an effect before it switched it off
        recordRender(*camera, {});
        runEffects(*camera);
    }
}

void GraphicsSystem::runEffects(Camera& camera) {
    // Holds references rather than plain pointers because an effect's hook may destroy a later
    // effect; each is looked up again just before its call.
    std::vector<Ref<CameraEffect>> effects;
    for (CameraEffect* e : camera.object().getComponents<CameraEffect>())
        if (e->isActiveAndEnabled()) effects.emplace_back(e);
    if (effects.empty()) return;
    RenderTexture image(camera.name() + " image", camera.pixelWidth(), camera.pixelHeight(), 24);
    RenderTexture screen("screen", camera.pixelWidth(), camera.pixelHeight());
    // The last effect writes to the camera's target texture, or to a local image named "screen"
    // when it has none.
    RenderTexture& final = camera.targetTexture ? *camera.targetTexture : screen;
    RenderTexture* source = &image;
    std::shared_ptr<RenderTexture> previous;
    // With three effects the path is image, scratch A, scratch B, final. A is released after the
    // second effect has read it and B after the third, so at most two of the chain's scratch
    // images are out at once.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        std::shared_ptr<RenderTexture> step;
        RenderTexture* destination = &final;
        if (i + 1 < effects.size()) {
            step = RenderTexture::getTemporary(camera.pixelWidth(), camera.pixelHeight());
            destination = step.get();
        }
        if (CameraEffect* effect = effects[i].get()) effect->onRenderImage(*source, *destination);
        // Released after the effect has run, since `previous` is the image that `source` pointed
        // to during the call.
        if (previous) RenderTexture::releaseTemporary(previous);
        previous = step;
        source = destination;
    }
}

}  // namespace engine
