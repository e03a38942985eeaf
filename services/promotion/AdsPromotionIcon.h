#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "services/promotion/PromotionTypes.h"

namespace engine {
class Button;
class Image;
class RawImage;
}  // namespace engine

// The small rotating icon of another of our games: a new game every 5 s, popping in with a
// glitter; a press opens the more-games page. Hidden until there is a game to show.
class AdsPromotionIcon : public engine::Component {
public:
    // Shows the next game, when there is one.
    void UpdateAdsIcon();
    void OnClickIconBtn();

    const std::optional<CommonPromotionGameInfo>& shownGame() const { return _adsMessageItem; }

    float _updateSpakeTime = 5.f;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void startBling();
    // The pictures and the button, off until there is a game to show.
    void setShown(bool on);

    engine::Ref<engine::RawImage> _iconImage;
    engine::Ref<engine::Image> _image_Ads;
    engine::Ref<engine::Button> _iconBtn;
    std::optional<CommonPromotionGameInfo> _adsMessageItem;
    float _nextUpdateTime = 2.f;
    bool _isStartTiming = false;
    engine::Tween _tween;
    glm::vec3 _normalScale{1.f};
};
