#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AsyncLoad;
class Image;
class Object;
}  // namespace engine

// The older flow's splash screen: it shows the ads holder after a moment, then loads the older
// main menu behind a bar and a moving percentage marker.
class splash : public engine::Component {
public:
    static inline const char* const kMenuScene = "mainMenu3";
    // How far the marker travels over the whole load.
    static constexpr float kMarkerTravel = 750.f;

    // Scene data.
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::Object> percentBG;
    engine::Ref<engine::Object> ads_manager;

    bool loadingbar = false;
    std::shared_ptr<engine::AsyncLoad> async;
    float xPosition = 0.f;

    void EnableaAds_manager();
    void LoadMenu();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
};
