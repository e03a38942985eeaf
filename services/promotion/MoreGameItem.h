#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/promotion/PromotionTypes.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

// One row of the more-games window: a game's icon and an install button that opens the
// more-games page.
class MoreGameItem : public engine::Component {
public:
    static constexpr const char* kIcon = "Image_Icon";
    static constexpr const char* kInstall = "Button_Install";
    static constexpr const char* kName = "Text_GameName";

    void UpdateMoreGameItem(const CommonPromotionGameInfo& entry);
    void Clear();
    const std::optional<CommonPromotionGameInfo>& entry() const { return _ami; }

private:
    void onCreate() override;

    engine::Ref<engine::RawImage> _iconImage;
    engine::Ref<engine::Button> _installBtn;
    engine::Ref<engine::Text> _gameNameTxt;
    std::optional<CommonPromotionGameInfo> _ami;
};
