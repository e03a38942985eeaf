#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AsyncLoad;
class Image;
class RectTransform;
}  // namespace engine

// The first scene's splash screen: it makes the persistent root once and, when the root asks,
// loads the lobby behind a progress bar that stays up for at least five seconds.
class Splash : public engine::Component {
public:
    static inline engine::Ref<Splash> instance;

    // Starts the lobby load and records the screen size on the root.
    void LoadScene();

    // Scene data.
    engine::Ref<engine::RectTransform> bottomGrid;
    engine::Ref<engine::Image> _image_SliderContent;
    engine::Ref<engine::Image> _image_Fill;
    engine::Ref<engine::Image> _checkpointA;
    engine::Ref<engine::Image> _checkpointB;
    engine::Ref<engine::Image> _start;
    float _bannarShowTime = 5.f;

    // The load under way.
    std::shared_ptr<engine::AsyncLoad> async;
    float _bulletPositionY = 0.f;
    float _bulletWidth = 666.f;
    float time = 0.f;

private:
    void onCreate() override;
    void onDestroy() override;
    engine::Routine loadLobby(std::string sceneName);
    void showPosition(float p);
};
