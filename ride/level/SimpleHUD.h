#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GameController;

// An older ride HUD kept for the scenes that carry it: settings and shop buttons, a corner icon
// of other games that slides out while nobody touches the screen, and a revive offer that counts
// down eight seconds unless a rewarded video is watched. Nothing in the ride calls it.
class SimpleHUD : public engine::Component {
public:
    static inline engine::Ref<SimpleHUD> Instance;

    engine::Ref<GameController> gameController;
    engine::Ref<engine::Text> clockText;
    engine::Ref<engine::Object> settingObj;  // the settings window
    engine::Ref<engine::Button> settingBtn, resetBtn, cameraBtn, _butBtn;
    engine::Ref<engine::Image> _moreGameIcon;
    bool _isPromotionIconPlayedForward = false;
    bool _isStartPromotionCountDown = false;
    float _promotionWaitingTime = 2.f;
    float _nextShowPromotionTime = 0.f;
    engine::Ref<engine::Object> revivalPlane;
    engine::Ref<engine::Image> fillAmountImage;
    engine::Ref<engine::Button> _showRevivalVideoBtn;
    engine::Ref<engine::Object> _clockAnimation;
    float waitForRevivalTime = 8.f;
    std::function<void(bool)> revivalCallBack;

    // Opens the revive offer; `callback` hears false when the count runs out.
    void ShowRevivalPlane(std::function<void(bool)> callback);
    void OnClickShowRevivalVideo();
    void ReduceTime();
    void DoPunchIn();
    void DoPunchOut();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
};
