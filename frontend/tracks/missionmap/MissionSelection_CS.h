#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class AsyncLoad;
class Image;
class Object;
class Text;
}  // namespace engine

// The play button of the mission map: it shows whether the chosen plane's level is open, and
// starts it, after a moment behind the loading picture, in the scene `LevelSelected`.
class MissionSelection_CS : public engine::Component {
public:
    engine::Ref<engine::Image> playBtnColor;
    std::string playUnlock;
    std::string playLocked;
    // The global level of the chosen plane, as the plane's name gives it.
    std::string levelNumber;
    std::string LevelSelected;
    std::shared_ptr<engine::AsyncLoad> asyncvar;
    engine::Ref<engine::Object> LoadingTexture;
    engine::Ref<engine::Text> Loadingtext;
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::Object> percentBG;
    std::string levelStatus;
    float xPosition = 0.f;
    engine::Color lockedColor{0.6f, 0.6f, 0.6f, 1.f};
    std::string levelNam;

    // Shows the open or the locked picture for `levelNumber`.
    void Locked();
    void PlayClicked();
    void LoadLevel(const std::string& sceneName);
    void startLvl();

private:
    void onCreate() override;
    void onStart() override;
};
