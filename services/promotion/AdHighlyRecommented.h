#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "services/promotion/PromotionTypes.h"

namespace engine {
class Button;
class Object;
class RawImage;
class Transform;
}  // namespace engine

// The lobby's promoted-game pop-up: one highly recommended game, picked by weight, with a pulsing
// icon; its download button and its icon open the more-games page. Space forces it open.
class AdHighlyRecommented : public engine::Component {
public:
    // Shown when `force` is set or the play count has reached the promotion's interval.
    virtual void CheckIsShowAdHighlyRecommented(bool force);
    void ShowAdHighlyRecommented();
    void HideAdHighlyRecommented();
    // The weighted pick; a pick that finds no entry shows the first.
    static int GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list);
    void OnClickOpenBtn();

    bool isShown() const;
    const std::optional<HighlyPromotionGameInfo>& shownGame() const { return adhrm; }

private:
    void onCreate() override;
    void onDisable() override;
    void onFrame() override;

    engine::Ref<engine::Object> _recommentedSonTrans;
    engine::Ref<engine::Object> _animationLayerTrans;
    engine::Ref<engine::RawImage> _image_App;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _bgBtn;
    engine::Ref<engine::Button> _downLoadBtn;
    engine::Ref<engine::Button> _appBtn;
    std::optional<HighlyPromotionGameInfo> adhrm;
    engine::Tween _pulse;
};
