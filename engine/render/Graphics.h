#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/core/System.h"

namespace engine {

class Camera;
class Material;

// One drawing step as the headless engine records it.
struct CameraRender {
    std::string camera;
    std::string target;           // "screen" or the target texture's name
    std::string replacementShader;
    // A replacement shader draws each object with the properties of the object's own material,
    // so a replacement pass records every visible renderer's object and material names, in
    // creation order.
    std::vector<std::pair<std::string, std::string>> materials;
};

struct Blit {
    std::string source;
    std::string destination;
    std::string material;  // empty: a plain copy
};

class Graphics {
public:
    // Draws `source` into `destination`, through `material` when given.
    static void blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr);
};

// Renders every enabled camera after the frame's late hooks and runs their image effects; keeps
// what was drawn in the current frame, and how many scratch images are out.
class GraphicsSystem : public System {
public:
    static GraphicsSystem& get();

    const std::vector<CameraRender>& renders() const { return renders_; }
    const std::vector<Blit>& blits() const { return blits_; }
    int rendersOf(std::string_view camera) const;
    int temporariesInUse() const { return static_cast<int>(outstanding_.size()); }
    std::vector<Camera*> cameras() const;

    void frameBegin() override;
    void afterLateFrame() override;

private:
    friend class Camera;
    friend class Graphics;
    friend struct RenderTexture;
    void add(Camera& camera);
    void recordRender(const Camera& camera, std::string replacementShader);
    void runEffects(Camera& camera);

    std::vector<Ref<Camera>> cameras_;
    std::vector<CameraRender> renders_;
    std::vector<Blit> blits_;
    std::vector<const RenderTexture*> outstanding_;
    int temporaryNames_ = 0;
};

}  // namespace engine
